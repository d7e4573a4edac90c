// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TvynImportArkusza: the spreadsheet side of the import dialogs. A file chosen through the file
// dialog (replaceable for tests), its sheets, the read-only grid of the chosen sheet, and the
// binding grid: one row per program column ("Kolumny w programie") with a drop-down of the sheet's
// headers and an empty entry ("Kolumny w Excelu"). Bindings are kept as named profiles in an INI
// file of the writable base folder. The dialog lays the controls out and runs the import over the
// binding map and the sheet's rows.
//
//     TvynImportArkusza arkusz(this, QStringLiteral("profile_importu.ini"), {{"01_KOD", "Kod"}});
//     ... the user chooses a file, a sheet and the bindings ...
//     arkusz.WyczyscWartosciWMapie(); arkusz.UzupelnijMape();
//     for (int r = 0; r < arkusz.LiczbaRekordow(); ++r) arkusz.Wartosc(r, arkusz.Mapa.at("01_KOD"));

#include "pkgXViews_export.h"

#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace vyn::widgets {
class GridTableView;
class LayoutGroup;
}   // namespace vyn::widgets

class PKGXVIEWS_EXPORT TvynImportArkusza : public QObject
{
    Q_OBJECT
public:
    // Program-column key and its caption, in key order.
    using TKolumny = std::vector<std::pair<QString, QString>>;

    TvynImportArkusza(QWidget *rodzic, const QString &plikProfili, const TKolumny &kolumny);
    ~TvynImportArkusza() override;

    // The profile file's path in the writable base folder.
    QString SciezkaProfili() const;

    // The file dialog's filter (Qt's form), default suffix and starting folder; by default every
    // workbook the reader opens, from the documents folder.
    void UstawWyborPliku(const QString &filtr, const QString &rozszerzenie, const QString &folder);
    // Whether a chosen file that opens as no workbook is told (the default) and the bindings cleared;
    // quiet: no message, the bindings and the profile choice stay as they were.
    void UstawCichyBladPliku(bool cichy);

    // Lays the controls out as the import dialogs show them: the file and the sheet in the header,
    // then the groups "Zawartość arkusza kalkulacyjnego" and "Konfiguracja importu" (with the
    // profile row, the binding grid and "Zapisz jako"). The configuration group, for a dialog that
    // adds to it.
    vyn::widgets::LayoutGroup *Uloz(vyn::widgets::LayoutGroup *naglowek, vyn::widgets::LayoutGroup *grupa);

    // ---- handlers ----
    void btFileClick();
    void cbArkuszSelect();
    void sbZapiszClick() { ControlsDep(0); }
    void cbProfilChange() { ControlsDep(1); }
    void sbUsunClick() { ControlsDep(2); }

    // ---- operations ----
    // Opens the file read-only and its first sheet; false when it cannot be read.
    bool ConnectToExcel(const QString &sciezka);
    void ZmienArkusz();
    void UtworzNoweKolumny();
    void UstawKomboNaGridzie();
    void UsunRekordy();
    void DodajRekordyDoGrida();
    void WyczyscPolaczenia();
    // Whether the code column (the first row) is bound.
    bool SprawdzPolaczenia() const;
    void WyczyscWartosciWMapie();
    void UzupelnijMape();
    // 0 save, 1 load, 2 delete a profile, then set "Zapisz jako".
    void ControlsDep(int n);
    void ZapiszProfilImportu();
    void ZmienProfilImportu();
    void UsunProfilImportu();

    // ---- the binding grid and the sheet ----
    int LiczbaWierszyPowiazan() const;
    QString Powiazanie(int wiersz) const;
    // Sets a "Kolumny w Excelu" cell as the drop-down does: only an item of its list is taken.
    bool UstawPowiazanie(int wiersz, const QString &kolumna);
    // The drop-down's items: the empty entry, then the sheet's headers.
    QStringList PozycjeKomba() const;
    int LiczbaRekordow() const;
    // The display text of a sheet cell by its column header; empty for an unknown column.
    QString Wartosc(int wiersz, const QString &kolumna) const;

    // Key to bound sheet column, filled by UzupelnijMape.
    std::map<QString, QString> Mapa;

    // ---- controls (owned by the parent widget) ----
    QLineEdit *edLokalizacja = nullptr;
    QPushButton *btFile = nullptr;
    QComboBox *cbArkusz = nullptr;
    vyn::widgets::GridTableView *tvExel = nullptr;
    QComboBox *cbProfil = nullptr;
    QToolButton *sbUsun = nullptr;
    vyn::widgets::GridTableView *tvLaczenie = nullptr;
    QLineEdit *edProfil = nullptr;
    QToolButton *sbZapisz = nullptr;

Q_SIGNALS:
    // The sheet grid was rebuilt: the run buttons follow whether it holds a record.
    void maRekordy(bool sa);

private:
    void odswiezProfile();
    void wybierzProfil(int indeks);
    struct Prywatne;
    std::unique_ptr<Prywatne> d;
};
