// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrMRPInputDlg.h"

#include "Convert.h"
#include "EditItem.h"
#include "EditorTypes.h"
#include "Editors.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynTable.h"
#include "vynStringList.h"

#include <QListWidget>

namespace w = vyn::widgets;

namespace {

const QString kTytul = QStringLiteral("_@TITLE");
const QString kRodzajDaty = QStringLiteral("END_DATE_TYPE");

// The position is the stored value of END_DATE_TYPE, and CreateMPS picks its date column by the
// same number, so the two lists must be reordered together.
const char *const kRodzajeDaty[] = {"planowana data rozpoczęcia zlecenia produkcyjnego",
                                    "planowana data zakończenia zlecenia produkcyjnego",
                                    "termin realizacji zamówienia od odbiorcy"};

// The caption is set in the callback that fills in the editor's properties, and the text is read
// as UTF-8 because of the Polish letters.
w::CheckBoxEdit *pole(const char *nazwa, const char *napis)
{
    return vyn::views::Edytor<w::CheckBoxEdit>(
        QLatin1String(nazwa), w::EditKind::CheckBox,
        [napis](w::EditProperties &p) { p.extra[QStringLiteral("Caption")] = QString::fromUtf8(napis); });
}

// The check box alone in the group, its caption on the box.
w::LayoutItem *wGrupie(w::LayoutGroup *grupa, w::CheckBoxEdit *p)
{
    // Drops the two-letter prefix of the box's name: ckUseSZ gives the item name lciUseSZ.
    auto *pozycja = new w::LayoutItem(QStringLiteral("lci") + p->objectName().mid(2), QString(), p);
    pozycja->setCaptionVisible(false);
    grupa->addItem(pozycja);
    return pozycja;
}

w::LayoutGroup *strona(const char *nazwa, const char *napis)
{
    auto *g = new w::LayoutGroup(QLatin1String(nazwa), w::LayoutGroup::Vertical);
    g->setCaption(QString::fromUtf8(napis));
    return g;
}

QListWidget *lista(const char *nazwa, w::LayoutGroup *grupa)
{
    auto *l = new QListWidget;
    l->setObjectName(QLatin1String(nazwa));
    // Here the prefix has three letters, so clbStany becomes lciStany.
    auto *pozycja = new w::LayoutItem(QStringLiteral("lci") + QLatin1String(nazwa).mid(3), QString(), l);
    pozycja->setCaptionVisible(false);
    grupa->addItem(pozycja, 1);
    return l;
}

// "-1" and "," + the id of each ticked entry, in list order.
QString zaznaczone(const QListWidget *l)
{
    // Entries 4 and 7 ticked give -1,4,7 and none ticked gives -1, so the text can always stand in
    // an IN list.
    QString s = QStringLiteral("-1");
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->checkState() == Qt::Checked)
            s += u',' + QString::number(l->item(i)->data(Qt::UserRole).toInt());
    return s;
}

}   // namespace

TfrMRPInputDlg::TfrMRPInputDlg(TMapa *wartosci, TMapa *params, QWidget *owner) : TxfrDialog(wartosci, params, owner)
{
    setObjectName(QStringLiteral("frMRPInputDlg"));
    namespace v = vyn::views;
    dtDateFrom = v::Edytor<w::DateEdit>(QStringLiteral("dtDateFrom"), w::EditKind::Date);
    // The start date is shown but cannot be edited; its value is the default set in
    // PrzypiszKontrolki.
    dtDateFrom->setEnabled(false);
    dtDateTo = v::Edytor<w::DateEdit>(QStringLiteral("dtDateTo"), w::EditKind::Date);
    v::Pozycja(lcMainGroupHeaderControls, QStringLiteral("DateFrom"), QStringLiteral("Data od"), dtDateFrom);
    v::Pozycja(lcMainGroupHeaderControls, QStringLiteral("DateTo"), QStringLiteral("Data do"), dtDateTo);

    lcgZakladki = new w::LayoutGroup(QStringLiteral("lcgZakladki"), w::LayoutGroup::Tabbed);
    w::LayoutGroup *parametry = strona("lcgParametry", "Parametry");
    cbEndDateType =
        v::Edytor<w::ComboBoxEdit>(QStringLiteral("cbEndDateType"), w::EditKind::ComboBox, [](w::EditProperties &e) {
            e.fixedList = true;
            int i = 0;
            // The choice's value is its index, which lets AfterCreate select an entry by number
            // and WczytajWartosci return that number.
            for (const char *tekst : kRodzajeDaty)
                e.choices.push_back(w::EditChoice{i++, QString::fromUtf8(tekst), -1});
        });
    v::Pozycja(parametry, QStringLiteral("EndDateType"), QStringLiteral("Rodzaj daty końcowej"), cbEndDateType);
    ckUseSZ = pole("ckUseSZ", "Uwzględnij bieżący stan magazynowy");
    ckUseZZ = pole("ckUseZZ", "Uwzględnij minimalny stan magazynowy");
    ckUseMOQ = pole("ckUseMOQ", "Uwzględnij minimalną wielkość dostawy");
    ckUseFOQ = pole("ckUseFOQ", "Uwzględnij stałą wielkość dostawy (Zamawiać po)");
    ckUseLT = pole("ckUseLT", "Uwzględnij czas realizacji dostawy");
    ckUsePD = pole("ckUsePD", "Uwzględnij planowane dostawy");
    ckUsePP = pole("ckUsePP", "Uwzględnij planowaną produkcję półproduktów");
    for (w::CheckBoxEdit *p : {ckUseSZ, ckUseZZ, ckUseMOQ, ckUseFOQ, ckUseLT, ckUsePD})
        wGrupie(parametry, p);
    // The box is hidden but still registered under USE_PP, so the run gets its default of off
    // unless the caller supplies another value.
    wGrupie(parametry, ckUsePP)->setVisible(false);
    auto *statusy = new w::LayoutGroup(QStringLiteral("lcgStatusyZlecen"), w::LayoutGroup::Horizontal);
    statusy->setCaption(QStringLiteral("Status zlecenia produkcyjnego"));
    ckNiezaplanowane = pole("ckNiezaplanowane", "Niezaplanowane");
    ckZaplanowane = pole("ckZaplanowane", "Zaplanowane");
    ckProdukcjaRozpoczeta = pole("ckProdukcjaRozpoczeta", "Produkcja rozpoczęta");
    for (w::CheckBoxEdit *p : {ckNiezaplanowane, ckZaplanowane, ckProdukcjaRozpoczeta})
        wGrupie(statusy, p);
    parametry->addItem(statusy);
    auto *zamowienia = new w::LayoutGroup(QStringLiteral("lcgStatusyZamowien"), w::LayoutGroup::Horizontal);
    zamowienia->setCaption(QStringLiteral("Status zamówienia od odbiorcy"));
    ckZoBrudnopis = pole("ckZoBrudnopis", "Brudnopis");
    ckZoZatwierdzone = pole("ckZoZatwierdzone", "Zatwierdzone");
    wGrupie(zamowienia, ckZoBrudnopis);
    wGrupie(zamowienia, ckZoZatwierdzone);
    parametry->addItem(zamowienia);
    // Hiding the group leaves both boxes in place, and PrzypiszKontrolki still registers them with
    // their defaults.
    zamowienia->setVisible(false);
    ckDebug = pole("ckDebug", "Debug");
    ckDebug->setEnabled(false);
    lciDebug = wGrupie(parametry, ckDebug);
    lciDebug->setObjectName(QStringLiteral("lciDebug"));
    lciDebug->setVisible(false);

    w::LayoutGroup *zapotrzebowanie = strona("lcgZapotrzebowanie", "Zapotrzebowanie");
    clbZapotrzebowanie = lista("clbZapotrzebowanie", zapotrzebowanie);
    w::LayoutGroup *stany = strona("lcgStany", "Stany");
    clbStany = lista("clbStany", stany);
    lcgZakladki->addItem(parametry);
    lcgZakladki->addItem(zapotrzebowanie);
    lcgZakladki->addItem(stany);
    lcMainGroupControls->addItem(lcgZakladki, 1);

    // Keeps the stock warehouse tab in step with the box while the user edits; the state at
    // opening is set by the direct call in AfterCreate.
    connect(ckUseSZ, &w::EditorWidget::valueChanged, this, &TfrMRPInputDlg::ckUseSZPropertiesChange);
}

TfrMRPInputDlg::~TfrMRPInputDlg() = default;

// Ties each value key to its control and default. The keys are the contract with
// TvynMRP::SetParameters, which reads the values by the same names, so a renamed key would
// silently read as missing there.
void TfrMRPInputDlg::PrzypiszKontrolki()
{
    // The application's own date is preferred and the computer's clock is only the fallback.
    const QDate dzis = AppData ? AppData->Data.date() : QDate::currentDate();
    const QString opis = QStringLiteral("opis...");
    // Hides the function of the same name within this method: this one links an existing box to
    // its default value and does not create a box.
    const auto pole = [&](w::CheckBoxEdit *p, bool domyslnie, bool flaga = true) {
        return TvynDbControlLink2(new TvynDbControl2(p, &TAppInterface::CheckBoxStd, domyslnie), opis, 10, flaga);
    };
    TvynDbControlLinks2 m;
    m[QStringLiteral("DATE_FROM")] = {new TvynDbControl2(dtDateFrom, QString(), QDateTime(dzis, QTime())),
                                      QStringLiteral("Data od"), -1, false};
    // The default end is 7 days after the start, and since both days belong to the run, it covers
    // 8 days.
    m[QStringLiteral("DATE_TO")] = {new TvynDbControl2(dtDateTo, QString(), QDateTime(dzis.addDays(7), QTime())),
                                    QStringLiteral("Data do"), -1, false};
    m[QStringLiteral("USE_SZ")] = pole(ckUseSZ, true);
    m[QStringLiteral("USE_ZZ")] = pole(ckUseZZ, true);
    m[QStringLiteral("USE_MOQ")] = pole(ckUseMOQ, true);
    m[QStringLiteral("USE_FOQ")] = pole(ckUseFOQ, true);
    m[QStringLiteral("USE_LT")] = pole(ckUseLT, false);
    m[QStringLiteral("USE_PD")] = pole(ckUsePD, true);
    m[QStringLiteral("USE_PP")] = pole(ckUsePP, false);
    m[QStringLiteral("ZPRPZ_STATUS_NIEZAPLANOWANE")] = pole(ckNiezaplanowane, true);
    m[QStringLiteral("ZPRPZ_STATUS_ZAPLANOWANE")] = pole(ckZaplanowane, true);
    m[QStringLiteral("ZPRPZ_STATUS_PRODUKCJA_ROZPOCZETA")] = pole(ckProdukcjaRozpoczeta, true);
    m[QStringLiteral("ZO_STATUS_BRUDNOPIS")] = pole(ckZoBrudnopis, true);
    m[QStringLiteral("ZO_STATUS_ZATWIERDZONE")] = pole(ckZoZatwierdzone, true);
    m[QStringLiteral("DEBUG")] = pole(ckDebug, false, false);
    RejestrujKontrolki(&m);
}

// Completes the dialog in a fixed order: the title and the warehouse lists before the base's step,
// the end date kind and the tab's visibility after it.
void TfrMRPInputDlg::AfterCreate()
{
    // A title given by the caller wins; the default is used only when the key is missing.
    if (Params && !Params->count(kTytul))
        (*Params)[kTytul] = QStringLiteral(" · PARAMETRY MRP · ");
    cbEndDateType->setValue(0);
    // The debug item is shown only to users whose VYN entry is 1.
    const bool vyn = AppData && AppData->Uzytkownik()[QStringLiteral("VYN")] == QLatin1String("1");
    lciDebug->setVisible(vyn);
    WczytajMagazyny();
    TxfrDialog::AfterCreate();
    // The kind of end date by its index: the caller's, else the first.
    cbEndDateType->setValue(qBound(0, AppLog::vynIntValue(Wartosci, kRodzajDaty, 0), int(std::size(kRodzajeDaty)) - 1));
    // Called directly because the tab must match the box even if its value did not change while
    // the dialog was being set up.
    ckUseSZPropertiesChange();
}

// Fills both lists with the same warehouses, all ticked, so a run with untouched lists covers
// every warehouse listed. Without the table record the lists stay empty and both selections read
// as -1.
void TfrMRPInputDlg::WczytajMagazyny()
{
    TvynTable *magazyny = AppIF ? AppIF->Tables.Val(IDX("MI_MGZ")) : nullptr;
    if (!magazyny)
        return;
    vyn::data::StringList kody;
    magazyny->SelectListWhere(&kody, QStringLiteral("KOD"), QString(), true, false, false);
    for (QListWidget *l : {clbZapotrzebowanie, clbStany})
        for (const vyn::data::StringItem &magazyn : kody) {
            auto *wpis = new QListWidgetItem(magazyn.text, l);
            // The warehouse's id travels with the entry, because the visible text is only its
            // code; zaznaczone reads it back from the same role.
            wpis->setData(Qt::UserRole, magazyn.object);
            wpis->setFlags(wpis->flags() | Qt::ItemIsUserCheckable);
            // An entry shows a check box only once a check state has been set; the flag above
            // merely lets the user change it.
            wpis->setCheckState(Qt::Checked);
        }
}

QString TfrMRPInputDlg::GetMgzIdZapotrzebowanie() const
{
    return zaznaczone(clbZapotrzebowanie);
}

QString TfrMRPInputDlg::GetMgzIdStany() const
{
    return zaznaczone(clbStany);
}

// Only the tab's visibility changes. The ticks remain, and GetMgzIdStany returns them even while
// the tab is hidden.
void TfrMRPInputDlg::ckUseSZPropertiesChange()
{
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcgStany"), vyn::views::Zaznaczony(ckUseSZ));
}

// Adds the three values that are not registered in PrzypiszKontrolki, the end date kind and the
// two warehouse lists, after the base has done its part.
void TfrMRPInputDlg::WczytajWartosci(TMapa *wartosci)
{
    TxfrDialog::WczytajWartosci(wartosci);
    if (!wartosci)
        return;
    (*wartosci)[kRodzajDaty] = QString::number(cbEndDateType->value().toInt());
    (*wartosci)[QStringLiteral("MGZ_ID_LIST_ZPT")] = GetMgzIdZapotrzebowanie();
    (*wartosci)[QStringLiteral("MGZ_ID_LIST_STN")] = GetMgzIdStany();
}

// Refuses only a start later than the end, so equal dates pass as a run of one day. An unreadable
// date is not refused here; TvynMRP::SetParameters ends the run for it.
int TfrMRPInputDlg::SprawdzPoprawnosc()
{
    const QDate od = vyn::rtl::StrToDateDef(AppLog::vynValue(Wartosci, QStringLiteral("DATE_FROM")), QDate());
    const QDate doDnia = vyn::rtl::StrToDateDef(AppLog::vynValue(Wartosci, QStringLiteral("DATE_TO")), QDate());
    if (od.isValid() && doDnia.isValid() && od > doDnia) {
        if (AppIF)
            AppIF->Kom(QStringLiteral("Data początkowa musi być wcześniejsza niż data końcowa."),
                       vynKmn::kmnInformacja);
        return -1;
    }
    return 1;
}
