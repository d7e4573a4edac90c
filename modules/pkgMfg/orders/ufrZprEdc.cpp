// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrZprEdc.h"

#include "EditItem.h"
#include "EditorTypes.h"
#include "Editors.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppData.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uvynDbEngine.h"
#include "uvynFormularz.h"
#include "uvynTable.h"

#include <QDate>
#include <array>
#include <vector>

namespace w = vyn::widgets;

namespace {

// Edits the header of a production order on top of the common document form. The constructor
// builds and lays out the editors, PrzypiszKontrolki binds them to table fields, AfterCreate fills
// the group choice, and BeforeShow applies the starting rules. While the user edits, changes of
// the two planned dates pass through ZasadaDat, which keeps the end from preceding the start. On
// saving, WczytajWartosci completes the collected values. Dates are compared through a helper that
// accepts both date and date-time values, so a time of day does not affect the order.
QDate dataZpr(const w::DateEdit *pole)
{
    const QVariant v = pole ? pole->value() : QVariant();
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}

// Covers 1 to 53 because an ISO year has 52 or 53 weeks, the numbering that QDate::weekNumber used
// in ZasadaDat also follows.
std::vector<w::EditChoice> tygodnieZpr()
{
    std::vector<w::EditChoice> tygodnie;
    for (int t = 1; t <= 53; ++t)
        tygodnie.push_back({QString::number(t), QString::number(t), -1});
    return tygodnie;
}

}   // namespace

TfrZprEdc::TfrZprEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TfrDokumentyEdc(indeks, edycja, id, wartosci, params, LogCommon::DokumentSystemowy(QStringLiteral("ZPR")),
                      IDX("MI_ZPR"), owner)
{
    using vyn::views::Edytor;
    using vyn::views::Pozycja;
    setObjectName(QStringLiteral("frZprEdc"));
    cbFk_Gpr = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Gpr"), w::EditKind::ComboBox, [](w::EditProperties &) {});
    dtPlanowana_Data_Rozpoczecia = Edytor<w::DateEdit>(QStringLiteral("dtPlanowana_Data_Rozpoczecia"),
                                                       w::EditKind::Date, [](w::EditProperties &) {});
    dtPlanowana_Data_Zakonczenia = Edytor<w::DateEdit>(QStringLiteral("dtPlanowana_Data_Zakonczenia"),
                                                       w::EditKind::Date, [](w::EditProperties &) {});
    edNumer_Wewnetrzny =
        Edytor<w::TextEdit>(QStringLiteral("edNumer_Wewnetrzny"), w::EditKind::Text, [](w::EditProperties &) {});
    edPriorytet = Edytor<w::TextEdit>(QStringLiteral("edPriorytet"), w::EditKind::Text, [](w::EditProperties &) {});
    cbTydzien_Produkcyjny = Edytor<w::ComboBoxEdit>(QStringLiteral("cbTydzien_Produkcyjny"), w::EditKind::ComboBox,
                                                    [](w::EditProperties &p) {
                                                        p.choices = tygodnieZpr();
                                                        p.fixedList = true;
                                                    });
    // The week is hidden from the user but remains bound to TYDZIEN_PRODUKCYJNY, so the number set
    // by ZasadaDat is still saved with the order.
    cbTydzien_Produkcyjny->hide();

    auto *grupa = new w::LayoutGroup(QStringLiteral("lcgZlecenie"), w::LayoutGroup::Vertical);
    Pozycja(grupa, QStringLiteral("Fk_Gpr"), QStringLiteral("Grupa produktów"), cbFk_Gpr);
    auto *daty = new w::LayoutGroup(QStringLiteral("lcgDaty"), w::LayoutGroup::Horizontal);
    Pozycja(daty, QStringLiteral("Planowana_Data_Rozpoczecia"), QStringLiteral("Planowana data rozpoczęcia"),
            dtPlanowana_Data_Rozpoczecia);
    Pozycja(daty, QStringLiteral("Planowana_Data_Zakonczenia"), QStringLiteral("Planowana data zakończenia"),
            dtPlanowana_Data_Zakonczenia);
    grupa->addItem(daty);
    auto *numery = new w::LayoutGroup(QStringLiteral("lcgNumery"), w::LayoutGroup::Horizontal);
    Pozycja(numery, QStringLiteral("Numer_Wewnetrzny"), QStringLiteral("Numer własny zlecenia"), edNumer_Wewnetrzny);
    Pozycja(numery, QStringLiteral("Priorytet"), QStringLiteral("Priorytet"), edPriorytet);
    grupa->addItem(numery);
    grupa->addItem(cbTydzien_Produkcyjny);
    lcgMainHeaderControls->addItem(grupa);

    // A change of the start pulls the end along, while a change of the end is checked against the
    // start.
    connect(dtPlanowana_Data_Rozpoczecia, &w::EditorWidget::valueChanged, this, [this] { ZasadaDat(2); });
    connect(dtPlanowana_Data_Zakonczenia, &w::EditorWidget::valueChanged, this, [this] { ZasadaDat(1); });
}

TfrZprEdc::~TfrZprEdc() = default;

void TfrZprEdc::PrzypiszKontrolki()
{
    // Empty dates are represented by the database engine's own null marker, or by an empty string
    // when there is no engine.
    const QString pusta = AppDM && AppDM->DbE ? AppDM->DbE->NullValue : QString();
    // Created here and filled later in AfterCreate, so the binding has to run before the group
    // choice can be loaded.
    m_grupa = new TvynComboBoxId2(cbFk_Gpr, QStringLiteral("0"), false);
    TvynDbControlLinks2 m;
    // The common document fields enter the map first and the order's own follow; registration
    // comes last, when the map is complete.
    PrzypiszKontrolkiWspolne(m);
    m[QStringLiteral("FK_GPR")] = {m_grupa, QStringLiteral("Grupa produktów"), 10, false};
    m[QStringLiteral("PLANOWANA_DATA_ROZPOCZECIA")] = {new TvynDbControl2(dtPlanowana_Data_Rozpoczecia, pusta),
                                                       QStringLiteral("Planowana data rozpoczęcia"), -1, true};
    m[QStringLiteral("PLANOWANA_DATA_ZAKONCZENIA")] = {new TvynDbControl2(dtPlanowana_Data_Zakonczenia, pusta),
                                                       QStringLiteral("Planowana data zakończenia"), -1, true};
    m[QStringLiteral("NUMER_WEWNETRZNY")] = {new TvynDbControl2(edNumer_Wewnetrzny, QString(), 0),
                                             QStringLiteral("Numer własny zlecenia"), 35, true};
    m[QStringLiteral("TYDZIEN_PRODUKCYJNY")] = {new TvynDbControl2(cbTydzien_Produkcyjny, QStringLiteral("0"), true),
                                                QStringLiteral("opis..."), 10, true};
    m[QStringLiteral("PRIORYTET")] = {new TvynDbControl2(edPriorytet, QString(), 0), QStringLiteral("Priorytet"), 10,
                                      true};
    RejestrujKontrolki(&m);
}

void TfrZprEdc::AfterCreate()
{
    // Active product groups of products, by code (the table holds the product flag).
    if (m_grupa && AppIF)
        m_grupa->SetView(AppIF->Tables.Val(IDX("MI_GPR")), QStringLiteral("KOD"),
                         QStringLiteral(" WHERE NIEAKTYWNY = 0 AND PRODUKT = 1"), QStringLiteral("KOD"));
    TfrDokumentyEdc::AfterCreate();
}

void TfrZprEdc::UstawKontrolki()
{
    UstawKontrolkiWspolne();
}

void TfrZprEdc::BeforeShow()
{
    TfrDokumentyEdc::BeforeShow();
    // The dates may arrive in the wrong order, so they are checked once before the form is seen.
    ZasadaDat(1);
    // A new order gets its week from the start date. Its group can be chosen if none was passed
    // in; one opened from a planning list arrives with the group set and locked.
    if (!TrybEdycji) {
        ZasadaDat(3);
        cbFk_Gpr->setEnabled(AppLog::vynIntValue(Wartosci, QStringLiteral("FK_GPR"), 0) == 0);
    }
    // The caption given in the constructor is a default, replaced with the name this document type
    // uses for the foreign number. The item is found by name, so the name passed to Pozycja must
    // match.
    if (auto *pozycja = findChild<w::LayoutItem *>(QStringLiteral("lciNumer_Wewnetrzny")))
        pozycja->setCaption(AppLog::vynValue(&Rodzaj, QStringLiteral("DOKUMENT_OBCY_NAZWA")) + u' ');
}

void TfrZprEdc::ZasadaDat(int sekcja)
{
    switch (sekcja) {
    case 1:
        // With the start on the 10th and the end on the 5th, the end becomes the 10th. An empty
        // end is left alone, and an empty start sorts before any valid date, so it changes
        // nothing. Setting the end triggers this section again, but the dates are then equal and
        // the chain stops.
        if (dataZpr(dtPlanowana_Data_Zakonczenia).isValid()
            && dataZpr(dtPlanowana_Data_Zakonczenia) < dataZpr(dtPlanowana_Data_Rozpoczecia))
            ZasadaDat(2);
        return;
    case 2:
        // Copies the start even when the end was later: moving the start to the 12th with the end
        // on the 20th gives the 12th for both. While Utworzony is false the end keeps its value,
        // so filling the editors does not overwrite it.
        if (Utworzony)
            dtPlanowana_Data_Zakonczenia->setValue(dtPlanowana_Data_Rozpoczecia->value());
        return;
    case 3:
        // ISO weeks can belong to the neighbouring year: a 1 January that falls on a Friday gives
        // 53. Without a valid start the week stays as it was.
        if (const QDate start = dataZpr(dtPlanowana_Data_Rozpoczecia); start.isValid())
            cbTydzien_Produkcyjny->setValue(QString::number(start.weekNumber()));
        return;
    default:
        if (AppIF)
            AppIF->Kom(QStringLiteral("Próba wywołania nieistniejącej sekcji %1!").arg(sekcja), vynKmn::kmnBlad, 0);
    }
}

void TfrZprEdc::WczytajWartosci(TMapa *wartosci)
{
    if (!wartosci)
        return;
    // The editors are collected first; what follows overrides or removes entries in the same map,
    // so this order has to be kept.
    TxfrEdycja::WczytajWartosci(wartosci);
    WczytajWartosciWspolne(*wartosci);
    (*wartosci)[QStringLiteral("FK_MGZ")] =
        AppData ? AppLog::vynValue(&AppData->Magazyn(), QStringLiteral("ID")) : QString();
    // A new order is saved at status 1, the state the list shows as Brudnopis. For an existing
    // order the status is not touched here.
    if (!TrybEdycji)
        (*wartosci)[QStringLiteral("STATUS")] = QStringLiteral("1");
    else   // the group of an existing order never changes, even when the choice no longer lists it
        wartosci->erase(QStringLiteral("FK_GPR"));
    // An order written elsewhere may carry week 0, which the choice of 1 to 53 cannot show: it stays 0.
    if (auto t = wartosci->find(QStringLiteral("TYDZIEN_PRODUKCYJNY")); t != wartosci->end() && t->second.isEmpty())
        t->second = QStringLiteral("0");
    // A blank priority (only spaces) is saved as NULL; 0 is a priority.
    vyn::views::PusteNaNull(wartosci, {});
}

#include "moc_ufrZprEdc.cpp"
