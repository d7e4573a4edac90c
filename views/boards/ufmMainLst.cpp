// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmMainLst.h"

#include "uMfgSloty.h"
#include "uvynEtykietyPartii.h"
#include "uvynKomunikatyOperacji.h"

#include "FbQuery.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "ImageList.h"
#include "MessageBox.h"
#include "RepositoryDelegate.h"
#include "Style.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppPainter.h"
#include "uAppRepozytoria.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uvynDbEngine.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynRefreshData.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>
#include <algorithm>
#include <vector>

namespace {

using namespace vynSqlGlobal;

// Where a condition's value comes from.
enum class Zrodlo { Tekst, Parametr, Null };

// One row of a variant's filter, turned by dodajWarunki into an entry of rdMain->Conditions. The
// source defaults to Tekst, so a three-value initialiser such as {"STATUS", woLessOrEqual, "2"} is
// a fixed text condition.
struct Warunek
{
    const char *pole;
    vynWhereOperators op;
    const char *wartosc;   // the text, or the parameter's key
    // With Null the wartosc above is ignored: dodajWarunki overwrites it with the engine's form of
    // NULL.
    Zrodlo zrodlo = Zrodlo::Tekst;
};

struct Kolumna
{
    const char *pole;
    int szerokosc;
};

// Everything that differs between the values of MAINLSTID as plain data. dodajWarunki reads the
// conditions during creation; ustawWariant reads the columns and the two flags just before
// showing.
struct Wariant
{
    const char *id;
    std::vector<Warunek> warunki;
    std::vector<Kolumna> kolumny;
    // This is the fourth initialiser, so a lone trailing true in the table means no editing but
    // deletion left alone. The two flags are tested separately; a variant without both, such as
    // "ZPR_PRC", has to set both.
    bool bezEdycji = false;     // add, edit and clone buttons hidden
    bool bezUsuwania = false;   // delete button hidden too
};

const std::vector<Wariant> &warianty()
{
    // Built on the first call and constant afterwards, so the pointers that wariant() hands out
    // into it stay valid for the rest of the program.
    static const std::vector<Wariant> tabela = {
        {"AGR", {}, {{"KOD", 150}, {"GODZINA_PRACY_OD", 80}, {"GODZINA_PRACY_DO", 80}, {"UWAGI", 300}}},
        {"APR", {}, {{"PRC_KOD", 150}, {"PRC_IMIE", 150}, {"PRC_NAZWISKO", 150}}, true},
        {"PRC",
         {{"NIEAKTYWNY", woEqual, "0"}, {"SYSTEMOWY", woEqual, "0"}},
         {{"KOD", 150}, {"IMIE", 150}, {"NAZWISKO", 150}, {"GPR_KOD", 150}}},
        {"PRCGPR", {}, {{"KOD", 150}, {"GPR_KOD", 150}}, true},
        {"PPR",
         {},
         {{"PRC_KOD", 150},
          {"PRC_IMIE", 150},
          {"PRC_NAZWISKO", 150},
          {"AGR_KOD", 150},
          {"EPR_KOD", 150},
          {"GPRC_KOD", 150}},
         true},
        {"ZPR", {{"FK_PRC", woEqual, "0"}, {"STATUS", woLessOrEqual, "2"}}, {{"ZPR_KOD", 150}}},
        {"PRD",
         {{"FK_PRC", woEqual, "0"}, {"STATUS", woLessOrEqual, "2"}},
         {{"NUMER_SERYJNY", 150},
          {"PRD_KOD", 150},
          {"EPR_KOD", 150},
          {"PPR_STATUS", 150},
          {"EPR_STATUS", 150},
          {"ZPR_KOD", 150},
          {"ZPRPZ_ILOSC", 100},
          {"PRC_IMIE_NAZWISKO", 100},
          {"RCP_KOD", 100}}},
        {"ML_ECZ",
         {},
         {{"EPR_KOD", 150},
          {"PRC_KOD", 150},
          {"PRC_IMIE", 150},
          {"PRC_NAZWISKO", 150},
          {"DATA_START", 150},
          {"DATA_STOP", 150}}},
        {"AGRPRC", {}, {{"AGR_KOD", 150}}, true},
        {"PRC_TRM",
         {{"FK_ECZ_EPR", woEqual, "EPR_ID", Zrodlo::Parametr},
          {"FK_ECZ_PRC", woNotEqual, "FK_PRC", Zrodlo::Parametr},
          {"DATA_STOP", woIsNull, "", Zrodlo::Null}},
         {{"PRC_KOD", 150}, {"PRC_IMIE_NAZWISKO", 200}}},
        {"ZPR_PRC",
         {{"STATUS", woLessOrEqual, "2"}},
         {{"PRD_KOD", 150},
          {"PRD_NAZWA", 200},
          {"PRD_OPIS", 200},
          {"JM", 100},
          {"NUMER_SERYJNY", 150},
          {"UWAGI_DO_PRODUKCJI", 200},
          {"RCP_KOD", 150},
          {"OTC_KOD", 150},
          {"ZPR_KOD", 150},
          {"ZPR_NUMER_WEWNETRZNY", 150},
          {"KNT_KOD", 150},
          {"KNT_NAZWA", 200},
          {"NUMER_KOMPLETU", 60},
          {"KOMPLET_LP", 60},
          {"KOMPLET_ZNAK", 60}},
         true,
         true},
        {"WKN", {{"FK_WKG", woEqual, "FK_WKG", Zrodlo::Parametr}}, {{"KOD", 150}, {"OPIS", 200}}},
    };
    return tabela;
}

// Exact, case-sensitive lookup by identifier; null for an unknown one. dodajWarunki passes over
// null silently and ustawWariant shows the message, so the user is told once.
const Wariant *wariant(const QString &id)
{
    const auto &t = warianty();
    const auto it = std::find_if(t.begin(), t.end(), [&id](const Wariant &w) { return id == QLatin1String(w.id); });
    return it == t.end() ? nullptr : &*it;
}

// Source -> target drag identifiers a main list accepts.
constexpr std::pair<const char *, const char *> kPrzyjmowane[] = {
    {"DRAG_PRODUKCJA_PRC", "DRAG_PRODUKCJA_AGR"},
    {"DRAG_PRZYDZIELENIE_ZPR", "DRAG_PRZYDZIELENIE_PRC"},
    {"DRAG_PRZYDZIELENIE_ZPRPZ", "DRAG_PRZYDZIELENIE_PRC"},
};

// Production orders or their items dropped on an employee: the key of the dragged ids for
// "Ppr_Przydziel" and the open list refreshed afterwards.
struct Przydzial
{
    // Compared with the sourceId of a drop. The sources differ between rows, so a drop matches at
    // most one of them.
    const char *zrodlo;
    const char *klucz;
    const char *lista;
};
constexpr Przydzial kPrzydzialy[] = {
    {"DRAG_PRZYDZIELENIE_ZPR", "ZPR_ID_LIST", "MI_ZPR"},
    {"DRAG_PRZYDZIELENIE_ZPRPZ", "ZPRPZ_ID_LIST", "MI_ZPRPZ"},
};

// Editors of the "PRD" columns; a column the list lacks is skipped.
constexpr std::pair<const char *, const char *> kEdytoryPrd[] = {
    {"tvMainPPR_STATUS", "erPprStatus"},    {"tvMainZPRPZ_ILOSC", "cxerIlosc"},  {"tvMainECZ_ILOSC", "cxerIlosc"},
    {"tvMainILOSC_POZOSTALA", "cxerIlosc"}, {"tvMainEPR_STATUS", "erEprStatus"},
};

constexpr int kStylTerminala = 17;   // the view's style number the terminal font also takes

const QString kNieobsluzony = QStringLiteral("Nie przekazany lub nie obsluzony parametr MAINLSTID ( TfmMainLst )");

// Number registered for an identifier's name, or 0 while the application interface or its IConst
// function is not there yet.
int numerMainLst(const char *nazwa)
{
    return AppIF && AppIF->IConst ? AppIF->IConst(QString::fromLatin1(nazwa)) : 0;
}

// Refreshes the list only if it is found among the open ones; otherwise nothing happens, so
// callers need not know whether the user has it on screen.
void odswiezOtwarta(const char *nazwa)
{
    if (TxfmListaBazowa *lista = AppIF ? AppIF->OpenLists.Val(numerMainLst(nazwa)) : nullptr)
        lista->Refresh(0);
}

// Runs the print handler of the PI_ identifier; an ERROR line when none is registered.
void drukuj(const char *wydruk, int id, const char *identyfikator, const QString &tytul, QWidget *owner,
            TAppMapa *params)
{
    // Two identifiers take part: wydruk selects the handler, while identyfikator is merely turned
    // into a number and handed to that handler. For "PI_PRCPRD" and "MI_ZPRPRC" the first is
    // looked up in Prints and the second is an argument.
    const int n = numerMainLst(wydruk);
    if (!AppIF || !AppIF->Prints.Exs(n)) {
        if (IF)
            IF->Log->Error(QStringLiteral("TfmMainLst: brak wydruku ") + QString::fromLatin1(wydruk));
        return;
    }
    AppIF->Prints.Val(n)(id, numerMainLst(identyfikator), tytul, owner, params, nullptr);
}

// Makes a button owned by the panel. It is not placed in the layout here; zbudujMainLst does that.
QToolButton *przyciskPanelu(QWidget *panel, const char *nazwa, const QString &tytul, const QString &podpowiedz,
                            QSize rozmiar, const char *lista, int obrazek)
{
    auto *b = new QToolButton(panel);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setText(tytul);
    b->setToolTip(podpowiedz);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setAutoRaise(true);
    b->setMinimumSize(rozmiar);   // wider where the caption needs it
    if (const auto *obrazki = TAppRepozytoria::ListaObrazow(QString::fromLatin1(lista)))
        b->setIcon(obrazki->icon(obrazek));
    // Buttons start hidden because one frame class serves all variants; ustawWariant reveals them
    // where they apply.
    b->hide();
    return b;
}

}   // namespace

TfmMainLst::TfmMainLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbudujMainLst();
}

TfmMainLst::TfmMainLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbudujMainLst();
}

TfmMainLst::~TfmMainLst() = default;

// Common tail of both constructors. It has to run after the base is constructed, since it works on
// the base's grid, panel and print button. Nothing here depends on the variant.
void TfmMainLst::zbudujMainLst()
{
    setObjectName(QStringLiteral("fmMainLst"));
    cxgrMain->show();
    // Needed by sbZakonczClick, which acts on all selected groups, and the reason the
    // single-employee print checks the selection count.
    tvMain->setMultiSelect(true);

    sbZakoncz = przyciskPanelu(paButtons, "sbZakoncz", QStringLiteral("Zakończ dzień"), QStringLiteral("Zakończ dzień"),
                               QSize(73, 42), "il1", 54);
    sbNsr = przyciskPanelu(paButtons, "sbNsr", QStringLiteral("Nr seryjne"),
                           QStringLiteral("Drukuj etykiety produktów dla pracownika"), QSize(54, 42), "il1", 48);
    if (auto *uklad = qobject_cast<QHBoxLayout *>(paButtons->layout())) {
        // The new buttons go right after the print button: with sbDrukuj at index 3 they land at 4
        // and 5. If it is not in this layout, indexOf gives -1 and they go to the front, at 0 and
        // 1.
        const int po = uklad->indexOf(sbDrukuj) + 1;
        uklad->insertWidget(po, sbZakoncz);
        uklad->insertWidget(po + 1, sbNsr);
    }
    connect(sbZakoncz, &QToolButton::clicked, this, [this] { sbZakonczClick(); });

    // Built for each variant but attached to sbDrukuj in ustawWariant, for "PPR" opened in the
    // order context.
    pmDrukuj = new QMenu(this);
    pmDrukuj->setObjectName(QStringLiteral("pmDrukuj"));
    pmDrukuj->setStyle(TAppPainter::StylMenu());
    Listaprodukcyjnadlapracownikw1 = pmDrukuj->addAction(QStringLiteral("Lista produkcyjna dla pracownika"));
    Listaprodukcyjnadlapracownikw1->setObjectName(QStringLiteral("Listaprodukcyjnadlapracownikw1"));
    connect(Listaprodukcyjnadlapracownikw1, &QAction::triggered, this,
            [this] { Listaprodukcyjnadlapracownikw1Click(); });

    pmNsr = new QMenu(this);
    pmNsr->setObjectName(QStringLiteral("pmNsr"));
    pmNsr->setStyle(TAppPainter::StylMenu());
    // The templates are asked for at each opening, not once at construction, so the handler can
    // also decide to print without a choice.
    connect(pmNsr, &QMenu::aboutToShow, this, [this] { pmNsrPopup(); });
    sbNsr->setMenu(pmNsr);
    sbNsr->setPopupMode(QToolButton::InstantPopup);
}

// ---- creation ----

void TfmMainLst::AfterCreate()
{
    // Default caption, set ahead of the base's creation and only when the caller gave no title.
    if (parametr(QStringLiteral("_@TITLE")).isEmpty())
        SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · AKTYWNOŚĆ · "));
    dodajWarunki();
    TxfmLista::AfterCreate();
}

// Example for "PRC_TRM" with the parameter EPR_ID = 15: the rows give FK_ECZ_EPR equal to 15,
// FK_ECZ_PRC different from the parameter FK_PRC, and DATA_STOP is null.
void TfmMainLst::dodajWarunki()
{
    const Wariant *w = wariant(MainLstId);
    if (!w)
        return;
    for (const Warunek &k : w->warunki) {
        QString wartosc = QString::fromLatin1(k.wartosc);
        // Here the table's text is a key, and the frame parameter of that name supplies the value.
        if (k.zrodlo == Zrodlo::Parametr)
            wartosc = parametr(wartosc);
        else if (k.zrodlo == Zrodlo::Null)
            wartosc = AppDM && AppDM->DbE ? AppDM->DbE->NullForm : QStringLiteral("NULL");
        rdMain->Conditions.insert(
            {QString::fromLatin1(k.pole), TvynDbWhereConditions(k.op, wartosc, QString(), false, false)});
    }
}

void TfmMainLst::BeforeShow()
{
    ustawWariant();
    TxfmLista::BeforeShow();
}

void TfmMainLst::ustawWariant()
{
    const Wariant *w = wariant(MainLstId);
    if (!w) {
        // An unknown variant leaves columns and buttons as they are; BeforeShow still goes on to
        // the base.
        vyn::rtl::showMessage(kNieobsluzony);
        return;
    }
    // Widths travel as text: {"KOD", 150} becomes FieldsParams["KOD"] = "150", replacing any value
    // already held for that field.
    for (const Kolumna &k : w->kolumny)
        FieldsParams[QString::fromLatin1(k.pole)] = QString::number(k.szerokosc);
    if (w->bezEdycji)
        for (QToolButton *b : {sbDodaj, sbEdytuj, sbKlonuj})
            b->hide();
    // bvl1 goes together with the delete button. The cast gives both pointers one type, which the
    // braced list needs.
    if (w->bezUsuwania)
        for (QWidget *b : {static_cast<QWidget *>(sbUsun), bvl1})
            b->hide();
    // Ending the day is offered for piece-work groups, and there only to users holding this
    // permission.
    if (MainLstId == u"AGR")
        sbZakoncz->setVisible(
            LogCommon::Uprawnienie(QStringLiteral("UPR_PRC_EPR_ZDZ"), QStringLiteral("UPRAWNIENIA_MODULY")));
    // In this context the print button just opens its menu, and the label button appears beside
    // it. Both prints take the employee and the order from the current row.
    if (MainLstId == u"PPR" && parametr(QStringLiteral("KONTEKST")) == u"ZPR") {
        sbDrukuj->setMenu(pmDrukuj);
        sbDrukuj->setPopupMode(QToolButton::InstantPopup);
        sbDrukuj->show();
        sbNsr->show();
    }
}

// ---- records and commands ----

int TfmMainLst::UsunRekord(int id, TAppMapa *params)
{
    // The base's result is returned unchanged; the refresh that follows for "PPR" does not depend
    // on it.
    const int wynik = TxfmLista::UsunRekord(id, params);
    if (MainLstId == u"PPR")
        odswiezOtwarta("MI_PRCMAIN");
    return wynik;
}

int TfmMainLst::ExecCmd(const QString &command, TAppMapa *values)
{
    // Other commands are answered with 0 here and are not passed on to the base.
    if (command != u"FIXED_CONDITIONS")
        return 0;
    if (values)
        for (const auto &[pole, wartosc] : *values) {
            // Erasing first also removes the variant's own condition on the field. In "ZPR", a
            // pair (FK_PRC, "4,7") replaces FK_PRC = 0 by FK_PRC IN 4,7, while the text "NULL"
            // leaves the field unfiltered.
            rdMain->Conditions.erase(pole);
            if (wartosc != u"NULL")
                rdMain->Conditions.insert({pole, TvynDbWhereConditions(woIn, wartosc, QString(), false, false)});
        }
    return 1;
}

// ---- drops ----

bool TfmMainLst::DropAccepted(const QString &sourceId, const QString &targetId)
{
    // Source and target must match as a pair. A new pair also needs handling in OnDrop, or the
    // drop would be accepted and do nothing.
    return std::any_of(std::begin(kPrzyjmowane), std::end(kPrzyjmowane), [&](const auto &para) {
        return sourceId == QLatin1String(para.first) && targetId == QLatin1String(para.second);
    });
}

void TfmMainLst::OnDrop(const QString &sourceId, const QString &ids, const QString &targetRecord)
{
    bool liczba = false;
    // " 12 " gives 12. Text that is no number gives 0, which is then turned away below together
    // with negative ids, so a drop outside a real row changes nothing.
    int cel = targetRecord.trimmed().toInt(&liczba);
    if (!liczba)
        cel = 0;
    if (cel <= 0)
        return;
    // The list's own DragDropId plays the target's part. Employees dropped on group 12 become rows
    // with FK_APR_AGR = 12 and FK_APR_PRC taken from the dragged ids.
    if (DragDropId == u"DRAG_PRODUKCJA_AGR" && sourceId == u"DRAG_PRODUKCJA_PRC") {
        AppLog::MultiInsert(QStringLiteral("MI_APR"), QStringLiteral("FK_APR_AGR"), QString::number(cel),
                            QStringLiteral("FK_APR_PRC"), ids);
        Refresh(cel);
        return;
    }
    if (DragDropId != u"DRAG_PRZYDZIELENIE_PRC")
        return;
    for (const Przydzial &p : kPrzydzialy) {
        if (sourceId != QLatin1String(p.zrodlo))
            continue;
        // Items "5,8" dropped on employee 12 give PRC_ID_LIST = "12" and ZPRPZ_ID_LIST = "5,8";
        // afterwards MI_ZPRPZ is refreshed if open, as the source of the drag.
        TvynParametry parametry;
        parametry.InsOvr(QStringLiteral("PRC_ID_LIST"), QString::number(cel));
        parametry.InsOvr(QString::fromLatin1(p.klucz), ids);
        IF->F(QStringLiteral("Ppr_Przydziel"), &parametry);
        odswiezOtwarta(p.lista);
    }
}

// ---- columns ----

void TfmMainLst::CreateColumns()
{
    // The base must come first, because ustawKolumnyPrd edits the columns it has created.
    TxfmLista::CreateColumns();
    if (MainLstId == u"PRD")
        ustawKolumnyPrd();
}

void TfmMainLst::ustawKolumnyPrd()
{
    using namespace vyn::widgets;
    tvMain->setCellAutoHeight(true);
    tvMain->setHeaderAutoHeight(true);
    tvMain->setColumnAutoWidth(true);
    if (const Style *terminal = TAppRepozytoria::cxsrMain().style(QStringLiteral("cxsTerminal"))) {
        auto *arkusz = new StyleSheet(StyleSheetKind::Table);
        // The frame becomes the sheet's parent, so Qt deletes the sheet with the frame.
        arkusz->setParent(this);
        arkusz->setObjectName(QStringLiteral("cxssTerminal"));
        arkusz->setStyle(StyleSlot::Content, terminal);
        arkusz->setStyle(static_cast<StyleSlot>(kStylTerminala), terminal);
        tvMain->setStyleSheetOf(arkusz);
    }
    // The columns are copied, changed in the copy and set back as a whole, in the same order.
    std::vector<GridColumnSpec> kolumny;
    kolumny.reserve(size_t(tvMain->columnCount()));
    for (int i = 0; i < tvMain->columnCount(); ++i)
        kolumny.push_back(tvMain->column(i));
    for (const auto &[nazwa, edytor] : kEdytoryPrd) {
        // Column names here are "tvMain" followed by the field, as in "tvMainPPR_STATUS". The name
        // is captured through an initialiser, which also turns it into a comparable string.
        const auto it = std::find_if(kolumny.begin(), kolumny.end(),
                                     [n = QLatin1String(nazwa)](const GridColumnSpec &k) { return k.name == n; });
        if (it != kolumny.end())
            it->repositoryItem = QString::fromLatin1(edytor);
    }
    tvMain->setColumns(kolumny);
    // Comes after setColumns, so that the editor names just assigned are present when the
    // repository is applied.
    applyRepository(*tvMain, TAppRepozytoria::cxerMain());
}

// ---- buttons ----

int TfmMainLst::poleBiezace(const QString &field) const
{
    // Gives 0 for a closed query and for an empty or non-numeric field, so callers can treat 0 as
    // no id.
    return iqMain && iqMain->isActive() ? iqMain->text(field).trimmed().toInt() : 0;
}

void TfmMainLst::sbZakonczClick()
{
    if (BiezaceId() < 1)
        return;
    // Any answer other than yes leaves before the selection is even read.
    if (AppIF->Kom(
            QStringLiteral("Czy na pewno zakończyć pracę pracowników należących do zaznaczonych grup akordowych?"),
            vynKmn::kmnZapytanie)
        != vynKmn::odpTak)
        return;
    TAppMapa wybrane;
    MultiId(&wybrane);
    // Splitting and joining drops empty entries: ",3,,8," becomes "3,8".
    const QStringList lista = AppLog::vynValue(&wybrane, QStringLiteral("_@PK_LIST")).split(u',', Qt::SkipEmptyParts);
    TAppMapa parametry{{QStringLiteral("ID_AGR_LST"), lista.join(u',')}};
    TLog *czasPracy = AppIF->Logs.Val(numerMainLst("MI_ECZ"));
    if (!czasPracy) {
        IF->Log->Error(QStringLiteral("TfmMainLst: brak obiektu logiki MI_ECZ"));
        return;
    }
    // The value returned by the operation is what the closing message is built from.
    const int n = czasPracy->Operacja(sloty::ecz::kStopGrupy, &parametry, this, 0, nullptr);
    vyn::views::KomunikatZakonczeniaPracy(n);
}

void TfmMainLst::Listaprodukcyjnadlapracownikw1Click()
{
    TAppMapa parametry;
    // The print is for one employee, so a selection of two or more rows is refused with a notice.
    if (MultiId(&parametry) >= 2) {
        AppIF->Kom(QStringLiteral("Funkcja nie jest dostępna w trybie wielozaznaczenia."), vynKmn::kmnInformacja);
        return;
    }
    // MultiId has filled the map with selection data; clearing it leaves just the two keys set
    // below for the print.
    parametry.clear();
    const int pracownik = poleBiezace(QStringLiteral("FK_PPR_PRC"));
    if (pracownik <= 0)
        return;
    const int zlecenie = poleBiezace(QStringLiteral("FK_PPR_ZPR"));
    parametry[QStringLiteral("_@FK_FIELD")] = QStringLiteral("FK_ZPR");
    parametry[QStringLiteral("FK_PRC")] = QString::number(pracownik);
    drukuj("PI_PRCPRD", zlecenie, "MI_ZPRPRC", QStringLiteral("Lista produkcyjna dla pracownika"), this, &parametry);
}

void TfmMainLst::pmNsrPopup()
{
    // Zero means the menu now holds templates to choose from. Otherwise printing starts at once: 7
    // prints with template 7, and a negative result prints with 0, meaning no template.
    const int wynik = vyn::views::MenuSzablonow(pmNsr, 10);
    if (wynik != 0) {
        DrukujNsr(wynik < 0 ? 0 : wynik);
        return;
    }
    // Each entry carries its template id in data(), read when it is clicked.
    for (QAction *pozycja : pmNsr->actions())
        connect(pozycja, &QAction::triggered, this, [this, pozycja] { DrukujNsr(pozycja->data().toInt()); });
}

void TfmMainLst::DrukujNsr(int templateId)
{
    if (!SaRekordy())
        return;
    // The order's id goes to the handler as the record, while the employee and the template travel
    // in this map.
    TAppMapa parametry{{QStringLiteral("_@WSC_ID"), QString::number(templateId)},
                       {QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_ZPR")},
                       {QStringLiteral("FK_PRC"), QString::number(poleBiezace(QStringLiteral("FK_PPR_PRC")))}};
    drukuj("PI_NSR", poleBiezace(QStringLiteral("FK_PPR_ZPR")), "MI_NSR2",
           QStringLiteral("Etykiety produktów dla pracownika"), this, &parametry);
}
