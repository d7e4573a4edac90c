// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TxUkladyAnaliz: the saved layouts ("układy") of an analysis frame, shared by the pivot, the
// dynamic pivot and the calendar frames. A layout is one attachment row (MI_ZLC) of the analysis'
// key, owned by the user who made it; its PLIK_INI holds the frame's arrangement as text. A file
// in the analyses' temporary folder only carries the text between the frame and the row for the
// length of one operation.
//
// A frame gives the helper its title label and two operations, "write my arrangement to this
// file" and "restore it from this file", and calls the layout operations from its button and menus:
//
//     Uklady = std::make_unique<TxUkladyAnaliz>(this, stxTytul, [this] { return ustawieniaUkladow(); });
//     Uklady->ZapiszWidok = [this](const QString &plik) { return storePivotLayoutToFile(*pvMain, plik); };
//     Uklady->PrzywrocWidok = [this](const QString &plik) { return restorePivotLayoutFromFile(*pvMain, plik); };
//     Uklady->PoWczytaniu = [this] { SetFilterWarning(); };
//     Uklady->podepnij(sbUklad);

#include "pkgXViews_export.h"

#include <QObject>
#include <QString>
#include <functional>
#include <map>

class QAction;
class QLabel;
class QMenu;
class QToolButton;
class QWidget;

using TAppMapa = std::map<QString, QString>;

// What tells the layouts of one analysis apart.
struct TxUkladyAnalizKlucz
{
    QString Mi;                    // the analysis key stored in the header's MI
    QString Plik;                  // the carrier file's name, without a folder
    TAppMapa Dodatkowe;            // further columns of the rows (conditions, and parameters of new rows)
    bool MenuWszystkich = false;   // the menu lists the newest layouts of every owner
    bool DomyslnyInnych = false;   // without an own default, another owner's default is taken
};

class PKGXVIEWS_EXPORT TxUkladyAnaliz : public QObject
{
    Q_OBJECT

public:
    TxUkladyAnaliz(QWidget *frame, QLabel *title, std::function<TxUkladyAnalizKlucz()> klucz);
    ~TxUkladyAnaliz() override;

    // The frame's part; a null restore counts as failed.
    std::function<bool(const QString &file)> ZapiszWidok;
    std::function<bool(const QString &file)> PrzywrocWidok;
    std::function<void()> PoWczytaniu;

    // The current layout: the id last loaded or saved, 0 when none (after a cancelled "save as"
    // the non-positive result).
    int IdUkladu = 0;

    // The key of a frame's layouts: MAIN_INDEX_PIVOT_OFFSET + mainIndex, the file
    // user_<user id>_<marker><mainIndex>_<masterMi> + the settings files' extension.
    static TxUkladyAnalizKlucz KluczAnalizy(const QString &marker, const QString &mainIndex, const QString &masterMi);

    // The carrier file: the analyses' temporary folder + the key's file name.
    QString NazwaPlikuUkladu() const;
    // Writes the arrangement into a fresh carrier file: its path; "" when none was written.
    QString Zapamietaj();
    // Restores the arrangement from the carrier file, errors swallowed.
    void Przywroc();
    // The user's layouts of the analysis in the pop-up apmUklady (at the mouse cursor).
    void UkladyMenu();
    // The attachments list of the analysis to pick a layout.
    void ListaSchematow();
    void WczytajUklad(int id);
    void WczytajUkladDomyslny();
    void ZapiszUklad();
    void ZapiszUkladJako();
    void EdytujDefinicjeUkladu();
    void AktualizujTytul(int id);
    void UkladWTytule(const QString &name);
    // The title without its layout part: the text before the last "[".
    QString TytulBezUkladu() const;

    // The button "Układ": a click opens the layouts menu, its drop-down is pmWidok.
    void podepnij(QToolButton *sbUklad);

    QMenu *pmWidok = nullptr;
    QMenu *apmUklady = nullptr;
    QAction *miListaUkladow = nullptr;
    QAction *miEdytujDefinicjeUkladu = nullptr;
    QAction *miZapiszUklad2 = nullptr;
    QAction *miZapiszUkladJako = nullptr;
    QAction *miFiltrowanie = nullptr;

private:
    QString folder() const;
    bool utworzFolder(const QString &folder, const char *operacja) const;
    QString kod(int id) const;
    bool istnieje(int id) const;
    void usun(const QString &file) const;

    QWidget *m_frame;
    QLabel *m_title;
    std::function<TxUkladyAnalizKlucz()> m_klucz;
};
