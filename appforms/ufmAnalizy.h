// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmAnalizy: the analyses launcher of MI_ANALIZY. A two-level tree of the system's analyses and
// reports (groups at level 0, entries at level 1, the entries the user has no right to removed),
// under a filter panel of a period (a predefined period, a start and an end date each used only
// when ticked), a warehouse and a product group. Choosing an entry (double click, Enter, "Generuj")
// opens it as its catalogue row says (ufmAnalizyKatalog.cpp): a module's pivot or list in a tab,
// the generated dynamic pivot, a print or a logic operation, each with the filter values.
//     IF->ActReg(QStringLiteral("MI_<n>_FRAME_CREATE"), vynNew<TvynFrameCreator<TfmAnalizy>>());

#include "pkgXTarvo_export.h"
#include "uvynFrame.h"

#include <QDateTime>
#include <functional>
#include <map>
#include <memory>

class QCheckBox;
class QDateEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TvynComboBoxId2;
namespace vyn::widgets {
class ComboBoxEdit;
}

class PKGXTARVO_EXPORT TfmAnalizy : public TvynFrame
{
    Q_OBJECT

public:
    using TAppMapa = std::map<QString, QString>;

    // The list-frame creator's form; the parameters are kept (a title passed there wins).
    TfmAnalizy(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmAnalizy(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmAnalizy() override;

    // Rights, the title " · ANALIZY I RAPORTY · " unless one was given, the three pickers.
    void AfterCreate() override;
    // The periods (period 2 chosen and applied); the identifier column hidden.
    void BeforeShow() override;

    // Opens the selected entry with the filter values; nothing for a group or no selection.
    void Generuj();
    // Opens, or brings forward, the tab of a module's pivot (logic index -3: key "PV_<n>") or list
    // (key "MI_<n>") through FRAME_REGISTER on the controller "MAIN".
    void GenerujListe(int mainIndex, int logicIndex, int sqlIndex, TAppMapa *params);
    // Opens the generated dynamic pivot (PV_DYN) with the presentation action under the tab key.
    void GenerujListe2(const QString &presentation, const QString &frameName, TAppMapa *params);
    // Removes the entries the user holds no right to, then the groups left empty.
    void Uprawnienia();
    // Removes the entries whose database view is not in the database yet (a pending object), then
    // the groups left empty.
    void UkryjBezZrodel();
    // Removes the first node (in display order) with that identifier, with its children.
    void DeleteNode(int id);
    void DeleteEmptyNodes();

    // ---- handlers ----
    void sbGenerujClick();
    void tlAnalizyDblClick();
    void tlAnalizyKeyUp(int key);
    void cbPczPropertiesChange();

    // ---- the form ----
    QWidget *paFilters = nullptr;
    vyn::widgets::ComboBoxEdit *cbPcz = nullptr;
    QCheckBox *ckOd = nullptr;
    QDateEdit *dtOd = nullptr;
    QCheckBox *ckDo = nullptr;
    QDateEdit *dtDo = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Mgz = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Gpu = nullptr;
    QPushButton *sbGeneruj = nullptr;
    QTreeWidget *tlAnalizy = nullptr;
    static constexpr int tlclId = 0;
    static constexpr int tlclNazwa = 1;

    std::unique_ptr<TvynComboBoxId2> Okresy;
    std::unique_ptr<TvynComboBoxId2> Magazyny;
    std::unique_ptr<TvynComboBoxId2> Grupy;
    // The moment the periods are computed for; replaceable, e.g. by tests.
    std::function<QDateTime()> Teraz = [] { return QDateTime::currentDateTime(); };
    // Which of the named views the database holds (all of them without a connection); replaceable.
    std::function<QStringList(const QStringList &)> IstniejaceWidoki = &TfmAnalizy::widokiBazy;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Pozycja;
    // The catalogue row of the entry; null for a group or an unknown number.
    static const Pozycja *znajdz(int id);
    // The database view the entry reads, empty when it names none.
    static QString zrodlo(int id);
    static QStringList widokiBazy(const QStringList &widoki);
    void zbuduj();
    void zbudujFiltry();
    void wypelnijDrzewo();
    // The catalogue row's action with the general map and the second one.
    void wykonaj(const Pozycja &p, const TAppMapa &ogolna, TAppMapa &druga);
    void dodajKlucze(const Pozycja &p, const TAppMapa &ogolna, TAppMapa &mapa, TAppMapa &druga) const;
    void rozliczenieCzasuPracy(const Pozycja &p);
    // Entry 46: the date column and the condition by PRC_ROZLICZENIE_PRACOWNIKA.
    void analizaPracownikow(TAppMapa &mapa) const;
    QString data(const QDateEdit *edycja) const;
};
