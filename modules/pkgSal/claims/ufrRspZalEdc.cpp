// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrRspZalEdc.h"

#include "Convert.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uClaimsPomoc.h"
#include "uLogCommon.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "vynStringList.h"

#include <QComboBox>
#include <QLabel>
#include <QToolButton>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// Edits one service receipt: the constructor builds the two tabs, PrzypiszKontrolki binds the
// controls to columns, AfterCreate fills in defaults, and WczytajWartosci turns empty optional
// keys into NULL. Sales line, product and batch depend on each other: choosing a line or a batch
// can set the others, and a product picked by hand is checked against the line's document. The
// contractor is not stored here but looked up through the hidden report key in edFkRzg, and it
// narrows the document and batch lists.
const QString kWlaczone = QStringLiteral("1");
// Keys that may stay unset; WczytajWartosci hands this list to PusteNaNull. The status key
// FK_RSP_ETK is not among them, so an empty status is not converted here.
constexpr const char *kOpcjonalne[] = {"FK_RSP_PRD", "FK_RSP_DPZ", "FK_RSP_PRC", "FK_RSP_CNN", "FK_RSP_PDP"};
// Offered even when no receipt has used them yet; wypelnijKlasyfikacje adds them after the
// classifications already stored.
constexpr const char *kDomyslneKlasyfikacje[] = {"płatna", "gwarancja", "kontrakt"};

TvynView *widok(int identyfikator)
{
    // A null result is acceptable to pole(), which then gives an empty text.
    return AppIF ? AppIF->Views.Val(identyfikator) : nullptr;
}

// One column of the row of the key in the record; empty without the record or the row.
QString pole(TvynView *rekord, const char *kolumna, int klucz)
{
    QString wynik;
    // The key test lets lookups be chained: a missing row gives an empty text, toInt() makes 0 of
    // it, and the next lookup with key 0 gives an empty text again without a query.
    if (rekord && klucz > 0)
        rekord->SelectFieldPk(wynik, QLatin1String(kolumna), QString::number(klucz));
    return wynik;
}

w::ButtonEdit *wybor(const char *nazwa)
{
    // The click handlers of these pickers take button 1 as "clear" and any other button as
    // "choose".
    return Edytor<w::ButtonEdit>(QLatin1String(nazwa), w::EditKind::ButtonEdit, 2);
}

w::MemoEdit *memo(const char *nazwa)
{
    return Edytor<w::MemoEdit>(QLatin1String(nazwa), w::EditKind::Memo);
}

}   // namespace

// Only widgets, layout and signals are set up here. Produkt, Pracownik, Linia, Partia, Cennik and
// Status stay null until PrzypiszKontrolki, and the picker handlers use them without a test, so no
// button may be clicked before that step.
TfrRspZalEdc::TfrRspZalEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TfrDokumentyEdc(indeks, edycja, id, wartosci, params, LogCommon::DokumentSystemowy(QStringLiteral("RSP")),
                      IDX("MI_RSP"), owner)
{
    setObjectName(QStringLiteral("frRspZalEdc"));
    edFk_Pdp = wybor("edFk_Pdp");
    edFk_Dpz = wybor("edFk_Dpz");
    edFk_Prd = wybor("edFk_Prd");
    edFk_Prc = wybor("edFk_Prc");
    cbFk_Cnn = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Cnn"), w::EditKind::ComboBox);
    cbFk_Etk = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Etk"), w::EditKind::ComboBox);
    cbKlasyfikacja = Edytor<w::ComboBoxEdit>(QStringLiteral("cbKlasyfikacja"), w::EditKind::ComboBox);
    dtRealizacji = Edytor<w::DateEdit>(QStringLiteral("dtRealizacji"), w::EditKind::Date);
    edFkRzg = Edytor<w::TextEdit>(QStringLiteral("edFkRzg"), w::EditKind::Text);
    edKoszt = vyn::views::Kalkulator(QStringLiteral("edKoszt"), "cxerCenaSprzedazy");
    meOpisUsterki = memo("meOpisUsterki");
    mePlanNaprawy = memo("mePlanNaprawy");
    mePrzyczynyReklamacji = memo("mePrzyczynyReklamacji");
    laWaluta = new QLabel;
    laWaluta->setObjectName(QStringLiteral("laWaluta"));

    lcgZakladki = new w::LayoutGroup(QStringLiteral("lcgZakladki"), w::LayoutGroup::Tabbed);
    auto *ogolne = new w::LayoutGroup(QStringLiteral("lcgOgolne"), w::LayoutGroup::Vertical);
    ogolne->setCaption(QStringLiteral("Informacje ogólne"));
    auto *analiza = new w::LayoutGroup(QStringLiteral("lcgAnaliza"), w::LayoutGroup::Vertical);
    analiza->setCaption(QStringLiteral("Wnioski po analizie"));
    Pozycja(ogolne, QStringLiteral("Fk_Pdp"), QStringLiteral("Partia"), edFk_Pdp);
    auto *koszt = new w::LayoutGroup(QStringLiteral("lcgKoszt"), w::LayoutGroup::Horizontal);
    Pozycja(koszt, QStringLiteral("Fk_Cnn"), QStringLiteral("Cennik"), cbFk_Cnn);
    Pozycja(koszt, QStringLiteral("Koszt"), QStringLiteral("Koszt"), edKoszt);
    Pozycja(koszt, QStringLiteral("Waluta"), QString(), laWaluta)->setCaptionVisible(false);
    ogolne->addItem(koszt);
    Pozycja(ogolne, QStringLiteral("Fk_Dpz"), QStringLiteral("Dokument sprzedaży"), edFk_Dpz);
    Pozycja(ogolne, QStringLiteral("Fk_Prd"), QStringLiteral("Produkt"), edFk_Prd);
    auto *status = new w::LayoutGroup(QStringLiteral("lcgStatus"), w::LayoutGroup::Horizontal);
    Pozycja(status, QStringLiteral("Fk_Etk"), QStringLiteral("Status"), cbFk_Etk);
    Pozycja(status, QStringLiteral("Klasyfikacja"), QStringLiteral("Klasyfikacja"), cbKlasyfikacja);
    ogolne->addItem(status);
    Pozycja(ogolne, QStringLiteral("Fk_Prc"), QStringLiteral("Pracownik odpowiedzialny"), edFk_Prc);
    Pozycja(ogolne, QStringLiteral("Realizacji"), QStringLiteral("Planowana data realizacji"), dtRealizacji);
    // Hidden from the user but still bound to FK_RSP_RZG: its text is the report's key, which
    // kontrahent() reads. Removing the field would lose both the link to the report and the
    // contractor's filter.
    Pozycja(ogolne, QStringLiteral("FkRzg"), QStringLiteral("Zgłoszenie"), edFkRzg)->setVisible(false);
    Pozycja(analiza, QStringLiteral("OpisUsterki"), QStringLiteral("Opis uszkodzenia"), meOpisUsterki);
    Pozycja(analiza, QStringLiteral("PlanNaprawy"), QStringLiteral("Plan naprawy"), mePlanNaprawy);
    Pozycja(analiza, QStringLiteral("PrzyczynyReklamacji"), QStringLiteral("Przyczyny reklamacji"),
            mePrzyczynyReklamacji);
    lcgZakladki->addItem(ogolne);
    lcgZakladki->addItem(analiza);
    lcgMainControls->addItem(lcgZakladki, 3);

    connect(edFk_Prd, &w::EditorWidget::buttonClicked, this, &TfrRspZalEdc::cxButtonEdit1PropertiesButtonClick);
    connect(edFk_Dpz, &w::EditorWidget::buttonClicked, this, &TfrRspZalEdc::cxButtonEdit3PropertiesButtonClick);
    connect(edFk_Prc, &w::EditorWidget::buttonClicked, this, &TfrRspZalEdc::edFk_PrcPropertiesButtonClick);
    connect(edFk_Pdp, &w::EditorWidget::buttonClicked, this, &TfrRspZalEdc::edFk_PdpPropertiesButtonClick);
    // The handler takes the key from Cennik rather than the combo's index, so the index sent with
    // the signal is dropped.
    if (auto *c = qobject_cast<QComboBox *>(cbFk_Cnn->inputWidget()))
        connect(c, &QComboBox::currentIndexChanged, this, [this] { cbFk_CnnPropertiesChange(); });
}

TfrRspZalEdc::~TfrRspZalEdc() = default;

// Creates the id objects around the widgets, gives them their views and registers the column map.
// The objects must exist before the map is filled, as the map holds pointers to them.
void TfrRspZalEdc::PrzypiszKontrolki()
{
    Produkt = new TvynEditId2(edFk_Prd, QString());
    Pracownik = new TvynEditId2(edFk_Prc, QString());
    Linia = new TvynEditId2(edFk_Dpz, QString());
    Partia = new TvynEditId2(edFk_Pdp, QString());
    Cennik = new TvynComboBoxId2(cbFk_Cnn, QString(), false);
    Status = new TvynComboBoxId2(cbFk_Etk, QString(), false);
    // Without the application interface the objects are still created and registered, only with no
    // view to look rows up in.
    if (AppIF) {
        Produkt->SetView(AppIF->Tables.Val(IDX("MI_PRD")), QStringLiteral("KOD"), QString());
        Pracownik->SetView(AppIF->Tables.Val(IDX("MI_PRC")), QStringLiteral("KOD"), QString());
        // The sales line is a row of a document, and its view shows the product code;
        // pokazDokument later replaces that text with the document's code.
        Linia->SetView(AppIF->Views.Val(IDX("MI_DPZSPR")), QStringLiteral("PRD_KOD"), QString());
        Partia->SetView(AppIF->Views.Val(IDX("MI_PDPZSPR")), QStringLiteral("NUMER_PARTII"), QString());
        Cennik->SetView(AppIF->Tables.Val(IDX("MI_CNN")), QStringLiteral("KOD"), QString(), QString());
        TvynTable *etykiety = AppIF->Tables.Val(IDX("MI_ETK"));
        // Limits the status list to the labels of register 14; complaint reports use register 13,
        // so the two kinds don't share statuses.
        const TAppMapa rejestr{{QStringLiteral("FK_ETK_EWD"), QStringLiteral("14")}};
        if (etykiety)
            Status->SetView(etykiety, QStringLiteral("VYN_ETYKIETA"), etykiety->MakeWhere(&rejestr, QString()),
                            QString());
    }
    // The application's own date is preferred to the system clock, which serves only when AppData
    // is absent. It is the starting value of the planned completion date.
    const QString dzis = vyn::rtl::DateToStr(AppData ? AppData->Data.date() : QDate::currentDate());
    TvynDbControlLinks2 m;
    // The common header columns go in first; an own column assigned below under the same name
    // would replace the common entry.
    PrzypiszKontrolkiWspolne(m);
    m[QStringLiteral("DATA_REALIZACJI")] = {new TvynDbControl2(dtRealizacji, dzis, 0), QString(), -1, true};
    m[QStringLiteral("FK_RSP_RZG")] = {new TvynDbControl2(edFkRzg, QString(), 0),
                                       QStringLiteral("zgłoszenie reklamacyjne"), -1, true};
    m[QStringLiteral("FK_RSP_PRD")] = {Produkt, QString(), 10, true};
    m[QStringLiteral("FK_RSP_PRC")] = {Pracownik, QString(), 10, true};
    m[QStringLiteral("FK_RSP_DPZ")] = {Linia, QString(), 10, true};
    m[QStringLiteral("FK_RSP_ETK")] = {Status, QString(), 10, true};
    m[QStringLiteral("FK_RSP_CNN")] = {Cennik, QString(), 10, true};
    m[QStringLiteral("FK_RSP_PDP")] = {Partia, QString(), 10, true};
    m[QStringLiteral("KLASYFIKACJA")] = {new TvynDbControl2(cbKlasyfikacja, QString(), true),
                                         QStringLiteral("klasyfikacja"), 50, true};
    m[QStringLiteral("OPIS_USERTKI")] = {new TvynDbControl2(meOpisUsterki, QString(), 0),
                                         QStringLiteral("opis usterki"), -1, true};
    m[QStringLiteral("PLAN_NAPRAWY")] = {new TvynDbControl2(mePlanNaprawy, QString(), 0),
                                         QStringLiteral("plan naprawy"), -1, true};
    m[QStringLiteral("PRZYCZYNY_REKLAMACJI")] = {new TvynDbControl2(mePrzyczynyReklamacji, QString(), 0),
                                                 QStringLiteral("przyczyny reklamacji"), -1, true};
    m[QStringLiteral("KOSZT")] = {new TvynDbControl2(edKoszt, QStringLiteral("0"), 2), QStringLiteral("koszt"), 10,
                                  true};
    RejestrujKontrolki(&m);
}

void TfrRspZalEdc::UstawKontrolki()
{
    UstawKontrolkiWspolne();
}

// The base step runs first, then the title and numbering, then the classification list. An
// existing receipt only gets its document's code shown and leaves early, so the contractor's price
// list never overwrites the one saved with it.
void TfrRspZalEdc::AfterCreate()
{
    TfrDokumentyEdc::AfterCreate();
    claims::TytulINumeracja(*this, " · NOWY REWERS ZGŁOSZENIOWY ", " · EDYCJA REWERSU ZGŁOSZENIOWEGO ");
    wypelnijKlasyfikacje();
    if (!Nowy) {
        // Linia holds only the line's key, so the document's code has to be looked up again each
        // time a saved receipt is opened.
        if (Linia && Linia->GetId() > 0)
            pokazDokument(Linia->GetId());
        return;
    }
    // The report's contractor leads to the price list through FK_CNN. Without a report, a
    // contractor or a price list the value is 0 and the combo keeps its present choice.
    const int cennik = pole(vyn::views::Tabela(IDX("MI_KNT")), "FK_CNN", kontrahent()).toInt();
    if (cennik > 0 && Cennik)
        Cennik->ChangeId(cennik);
    // Called directly because the combo signals only a change of index: if the price list was
    // already the current one, no signal would come and the currency label would not be filled.
    cbFk_CnnPropertiesChange();
}

// Builds the list from the distinct classifications stored in receipts, followed by the defaults
// not yet present. With "gwarancja" and "naprawa" stored, in that order, the list is gwarancja,
// naprawa, płatna, kontrakt.
void TfrRspZalEdc::wypelnijKlasyfikacje()
{
    auto *lista = qobject_cast<QComboBox *>(cbKlasyfikacja->inputWidget());
    if (!lista)
        return;
    // Read before clear(), which would wipe the text loaded from the record.
    const QString biezaca = lista->currentText();
    vyn::data::StringList zapisane;
    if (TvynTable *rewersy = vyn::views::Tabela(IDX("MI_RSP")))
        rewersy->SelectListWhere(&zapisane, QStringLiteral("KLASYFIKACJA"), QString(), false, true, false);
    QStringList pozycje;
    // Values are trimmed before the comparison, so "gwarancja " and "gwarancja" give one entry,
    // and blank ones are left out. The comparison is case-sensitive.
    for (int i = 0; i < zapisane.count(); ++i)
        if (const QString t = zapisane.at(i).text.trimmed(); !t.isEmpty() && !pozycje.contains(t))
            pozycje << t;
    // The defaults contain Polish letters, hence the conversion from UTF-8; a Latin-1 reading
    // would not match "płatna" with the stored text.
    for (const char *d : kDomyslneKlasyfikacje)
        if (const QString t = QString::fromUtf8(d); !pozycje.contains(t))
            pozycje << t;
    lista->clear();
    lista->addItems(pozycje);
    // A new receipt, or one without a classification, gets the first entry; otherwise the saved
    // text is selected again in the rebuilt list.
    if (Nowy || biezaca.isEmpty())
        lista->setCurrentIndex(0);
    else
        lista->setCurrentText(biezaca);
}

void TfrRspZalEdc::WczytajWartosci(TMapa *wartosci)
{
    if (!wartosci)
        return;
    // Calls TxfrEdycja's version by name, not that of the direct base, and then adds the common
    // header part itself. The NULL conversion comes last because it works on the values the
    // earlier steps leave in the map.
    TxfrEdycja::WczytajWartosci(wartosci);
    WczytajWartosciWspolne(*wartosci);
    vyn::views::PusteNaNull(wartosci, kOpcjonalne);
}

int TfrRspZalEdc::kontrahent() const
{
    // Looked up anew on each call, so it follows the key now in the hidden field. Empty or
    // non-numeric text becomes 0.
    return claims::KontrahentZgloszenia(edFkRzg->text().trimmed().toInt());
}

void TfrRspZalEdc::pokazDokument(int linia)
{
    const int dokument = pole(widok(IDX("MI_DPZ")), "FK_DEW", linia).toInt();
    const QString kod = pole(widok(IDX("MI_DEW")), "KOD", dokument);
    if (!kod.isEmpty())
        edFk_Dpz->setText(kod);
}

// Picks the product, or clears it with button 1. With a sales line set, the line's key is passed
// to the product list and the choice is then checked against the line's document; without a line
// any chosen product is accepted.
void TfrRspZalEdc::cxButtonEdit1PropertiesButtonClick(int przycisk)
{
    if (przycisk == 1) {
        Produkt->SetNullId();
        return;
    }
    TAppMapa params{{QStringLiteral("_@HIDE_DETAILS"), kWlaczone}};
    const int linia = Linia->GetId();
    if (linia > 0)
        params[QStringLiteral("FK_DPZ")] = QString::number(linia);
    const int produkt = vyn::views::Wybierz(IDX("MI_PRD"), params, this);
    if (produkt <= 0)
        return;
    if (linia > 0) {
        const int dokument = pole(widok(IDX("MI_DPZ")), "FK_DEW", linia).toInt();
        TvynTable *linie = vyn::views::Tabela(IDX("MI_DPZ"));
        const TAppMapa warunek{{QStringLiteral("FK_DEW"), QString::number(dokument)},
                               {QStringLiteral("FK_PRD"), QString::number(produkt)}};
        TAppMapa znaleziona;
        if (!linie || linie->SelectRecordWhere(&znaleziona, linie->MakeWhere(&warunek, QString()), true) <= 0
            || znaleziona.empty()) {
            if (AppIF)
                AppIF->Kom(QStringLiteral("Wskazany produkt jest inny niż w dokumencie sprzedaży!"),
                           vynKmn::kmnInformacja, 0);
            // A refused product also clears the earlier one, while cancelling the list above
            // leaves it in place.
            Produkt->SetNullId();
            return;
        }
    }
    Produkt->ChangeId(produkt);
}

// Two lists in turn: first a sales document, offered with the contractor's key, then a line of
// that document. Cancelling either one leaves the form unchanged, because nothing is set until
// both choices are made.
void TfrRspZalEdc::cxButtonEdit3PropertiesButtonClick(int przycisk)
{
    if (przycisk == 1) {
        Linia->SetNullId();
        return;
    }
    if (!AppIF)
        return;
    const int knt = kontrahent();
    TAppMapa dokumenty{{QStringLiteral("_@HIDE_DETAILS"), kWlaczone},
                       {QStringLiteral("FK_KNT"), knt > 0 ? QString::number(knt) : QString()},
                       {QStringLiteral("NIE_BRUDNOPIS"), kWlaczone}};
    const int dokument = AppIF->fmLista(IDX("MI_DEWSPR"), true, IDX("MI_DEW"), IDX("MI_DEWSPR"), &dokumenty, this);
    if (dokument <= 0)
        return;
    // Ties the second list to the chosen document: FK_DEW is the linking column and the document's
    // key its value.
    TAppMapa linie{{QStringLiteral("_@HIDE_DETAILS"), kWlaczone},
                   {QStringLiteral("_@HIDE_BUTTONS"), kWlaczone},
                   {QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_DEW")},
                   {QStringLiteral("_@FK_VALUE"), QString::number(dokument)}};
    const int linia = AppIF->fmLista(IDX("MI_DPZSPR"), true, IDX("MI_DPZ"), IDX("MI_DPZSPR"), &linie, this);
    if (linia <= 0)
        return;
    // The key goes in first and the document's code over it, so the field shows the document while
    // the line's key is what gets stored.
    Linia->ChangeId(linia);
    pokazDokument(linia);
    // The product follows the line, which makes it agree with the check made on a manual choice. A
    // line without a product leaves the present one.
    const int produkt = pole(widok(IDX("MI_DPZ")), "FK_PRD", linia).toInt();
    if (produkt > 0)
        Produkt->ChangeId(produkt);
}

void TfrRspZalEdc::edFk_PrcPropertiesButtonClick(int przycisk)
{
    if (przycisk == 1) {
        Pracownik->SetNullId();
        return;
    }
    TAppMapa params{{QStringLiteral("_@HIDE_DETAILS"), kWlaczone}, {QStringLiteral("TYLKO_AKTYWNI"), kWlaczone}};
    const int id = vyn::views::Wybierz(IDX("MI_PRC"), params, this);
    if (id <= 0)
        return;
    // The list is already asked for active employees only; the row is tested once more after the
    // choice. On refusal the employee set before stays, unlike a refused product, which is
    // cleared.
    if (pole(vyn::views::Tabela(IDX("MI_PRC")), "NIEAKTYWNY", id) == kWlaczone) {
        if (AppIF)
            AppIF->Kom(QStringLiteral("Nie można przydzielić nieaktywnego pracownika."), vynKmn::kmnInformacja, 0);
        return;
    }
    Pracownik->ChangeId(id);
}

// Picks a batch and carries its sales line, document code and product over to the other fields.
// The list is narrowed by the sales line when there is one, otherwise by the product.
void TfrRspZalEdc::edFk_PdpPropertiesButtonClick(int przycisk)
{
    if (przycisk == 1) {
        Partia->SetNullId();
        return;
    }
    if (!AppIF)
        return;
    const int knt = kontrahent();
    TAppMapa params{{QStringLiteral("FK_KNT"), knt > 0 ? QString::number(knt) : QString()},
                    {QStringLiteral("_@HIDE_DETAILS"), kWlaczone},
                    {QStringLiteral("_@DISABLE_EDITING"), kWlaczone},
                    {QStringLiteral("_@DISABLE_LOGIC"), kWlaczone}};
    if (Linia->GetId() > 0)
        params[QStringLiteral("FK_DPZ")] = QString::number(Linia->GetId());
    else
        params[QStringLiteral("FK_PRD")] = QString::number(Produkt->GetId());
    const int id = AppIF->fmLista(IDX("MI_PDPZSPR"), true, -2, IDX("MI_PDPZSPR"), &params, this);
    if (id <= 0)
        return;
    // Must come before the GetValue calls below, which read the columns of the batch now set in
    // Partia.
    Partia->ChangeId(id);
    // A batch row fills only what it has.
    if (const int linia = Partia->GetValue(QStringLiteral("FK_DPZ")).toInt(); linia > 0)
        Linia->ChangeId(linia);
    // Written after Linia->ChangeId for the same reason as in pokazDokument; here the batch row
    // itself supplies the code, so no lookup is needed.
    if (const QString kod = Partia->GetValue(QStringLiteral("DEW_KOD")); !kod.isEmpty())
        edFk_Dpz->setText(kod);
    if (const int produkt = Partia->GetValue(QStringLiteral("FK_PRD")).toInt(); produkt > 0)
        Produkt->ChangeId(produkt);
}

// Rebuilds the label beside the cost from the price list's currency and its BRUTTO flag. Currency
// PLN with BRUTTO "0" gives "PLN netto"; any other flag value, an empty one included, gives "PLN
// brutto".
void TfrRspZalEdc::cbFk_CnnPropertiesChange()
{
    // The combo is connected in the constructor, before Cennik exists, so a signal may arrive
    // while it is still null.
    const int cennik = Cennik ? Cennik->GetId() : 0;
    if (cennik < 1)
        return;
    TvynTable *cenniki = vyn::views::Tabela(IDX("MI_CNN"));
    const int waluta = pole(cenniki, "FK_WLT", cennik).toInt();
    const QString kod = pole(vyn::views::Tabela(IDX("MI_WLT")), "KOD", waluta);
    if (kod.isEmpty())
        return;
    laWaluta->setText(kod
                      + (pole(cenniki, "BRUTTO", cennik) == QLatin1String("0") ? QStringLiteral(" netto")
                                                                               : QStringLiteral(" brutto")));
}
