// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrKartaPrdFF.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynFrame.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace w = vyn::widgets;
namespace v = vyn::views;

namespace {

// Shows one product's card, read from a serial number, a production batch, or whichever of the two
// can be found from the other. The constructor only builds empty editors and panels; AfterCreate
// resolves the two keys and fills the editors by following foreign keys from row to row.
// BeforeShow then has RamkiZalezne open the dependent lists inside the panels, which needs the
// keys, the batch row and the production status left by AfterCreate. A key that leads nowhere
// gives an empty row, and so empty fields, at each further step. The list frames work with maps
// kept in the card, so the destructor closes them first.
const QString kZeroKarty = QStringLiteral("0");

// The whole number of the key; absent or empty 0; anything else throws (no card).
int kluczKarty(const TxfrFreeForm::TMapa *mapa, const char *nazwa)
{
    // Spaces around the number are accepted: " 12 " gives 12, while "12a" throws. A negative
    // number passes through, and the callers treat anything below 1 as no key.
    const QString tekst = AppLog::vynValue(mapa, QLatin1String(nazwa)).trimmed();
    if (tekst.isEmpty())
        return 0;
    bool ok = false;
    const int wartosc = tekst.toInt(&ok);
    if (!ok)
        throw std::invalid_argument("the product card's key is not a whole number");
    return wartosc;
}

// A read-only editor of the kind named `prefiks` + `nazwa`, placed in the group with its caption (UTF-8)
// unless the group is null.
template <class T>
T *edytorKarty(w::EditKind rodzaj, const char *prefiks, w::LayoutGroup *grupa, const char *nazwa, const char *podpis)
{
    auto *e = v::Edytor<T>(QLatin1String(prefiks) + QLatin1String(nazwa), rodzaj);
    e->setReadOnly(true);
    if (grupa) {
        w::LayoutItem *pozycja = v::Pozycja(grupa, QLatin1String(nazwa), QString::fromUtf8(podpis), e);
        // An empty caption is hidden rather than shown blank; the second lines of a name or an
        // address use this.
        pozycja->setCaptionVisible(*podpis != 0);
    }
    return e;
}

w::TextEdit *poleKarty(w::LayoutGroup *grupa, const char *nazwa, const char *podpis)
{
    // The prefix goes only into the editor's name: for "Dew_Numer" the editor is edDew_Numer and
    // the layout item Dew_Numer.
    return edytorKarty<w::TextEdit>(w::EditKind::Text, "ed", grupa, nazwa, podpis);
}

w::MemoEdit *notatkaKarty(w::LayoutGroup *grupa, const char *nazwa, const char *podpis)
{
    return edytorKarty<w::MemoEdit>(w::EditKind::Memo, "me", grupa, nazwa, podpis);
}

w::LayoutGroup *grupaKarty(const char *nazwa, w::LayoutGroup::Direction kierunek, const char *podpis = "")
{
    auto *g = new w::LayoutGroup(QLatin1String(nazwa), kierunek);
    g->setCaption(QString::fromUtf8(podpis));
    return g;
}

// A tab of the details holding the panel of a list, after the group's own items; the group.
w::LayoutGroup *zakladkaListy(w::LayoutGroup *szczegoly, w::LayoutGroup *zakladka, const char *panel, QWidget *&wynik)
{
    // Sets the caller's pointer, which RamkiZalezne later uses as the place for the list. The
    // minimum height keeps the tab usable while the panel is still empty.
    wynik = new QWidget;
    wynik->setObjectName(QLatin1String(panel));
    wynik->setMinimumHeight(220);
    zakladka->addItem(wynik, 1);
    szczegoly->addItem(zakladka);
    return zakladka;
}

// The row of the record under the key; empty for a key below 1.
TxfrFreeForm::TMapa wierszKarty(TvynView *rekord, const QString &id)
{
    // Text that is empty or not a number converts to 0 and so gives an empty row without a query.
    // This lets lookups be chained without a test at each step.
    return id.toInt() > 0 ? v::RekordKlucza(rekord, id) : TxfrFreeForm::TMapa();
}

QString wartoscKarty(const TxfrFreeForm::TMapa &wiersz, const char *kolumna)
{
    return AppLog::vynValue(&wiersz, QLatin1String(kolumna));
}

TvynView *tabelaKarty(int identyfikator)
{
    return AppIF ? AppIF->Tables.Val(identyfikator) : nullptr;
}

}   // namespace

// The five fields of an ordering party or a receiver.
struct TfrKartaPrdFF::TKontrahent
{
    // Plain pointers to editors placed in the layout; they stay null until zbudujKontrahenta sets
    // them. The address lines do not follow the column names: adres takes the postal code and
    // town, adres2 the column ADRES.
    w::TextEdit *kod = nullptr;
    w::TextEdit *nazwa = nullptr;
    w::TextEdit *nazwa2 = nullptr;
    w::TextEdit *adres = nullptr;
    w::TextEdit *adres2 = nullptr;
};

// Reads no record. The two parties are allocated in the initialiser list because the body already
// hands them to zbudujKontrahenta by reference.
TfrKartaPrdFF::TfrKartaPrdFF(QWidget *owner, TMapa *params)
    : TxfrFreeForm(owner, params),
      m_zamawiajacy(std::make_unique<TKontrahent>()),
      m_odbiorca(std::make_unique<TKontrahent>())
{
    setObjectName(QStringLiteral("frKartaPrdFF"));
    // These two are created directly, not through poleKarty, because AfterCreate binds them to key
    // lookups; they are not made read-only here.
    edFk_Nsr = v::Edytor<w::ButtonEdit>(QStringLiteral("edFk_Nsr"), w::EditKind::ButtonEdit);
    edFk_Zprpz = v::Edytor<w::ButtonEdit>(QStringLiteral("edFk_Zprpz"), w::EditKind::ButtonEdit);
    auto *naglowek = grupaKarty("lcgNaglowek", w::LayoutGroup::Horizontal);
    v::Pozycja(naglowek, QStringLiteral("Fk_Nsr"), QStringLiteral("Numer seryjny"), edFk_Nsr);
    v::Pozycja(naglowek, QStringLiteral("Fk_Zprpz"), QStringLiteral("Numer partii"), edFk_Zprpz);
    edProdukt = poleKarty(naglowek, "Produkt", "Produkt");
    lcgMain->addItem(naglowek);

    // The order in which groups are added is the order of the tabs, and BeforeShow selects index
    // 0, so the order's tab has to be added first.
    lcgDetails = grupaKarty("lcgDetails", w::LayoutGroup::Tabbed);
    // "Zamówienie": the order, its ordering party and receiver.
    auto *zamowienie = grupaKarty("lcgZamowienie", w::LayoutGroup::Vertical, "Zamówienie");
    auto *dokument = grupaKarty("lcgDokument", w::LayoutGroup::Vertical, "Zamówienie");
    edDew_Numer = poleKarty(dokument, "Dew_Numer", "Nr własny");
    edDew_Numer_Obcy = poleKarty(dokument, "Dew_Numer_Obcy", "Nr obcy");
    edDew_Data = poleKarty(dokument, "Dew_Data", "Data wystawienia");
    edDew_Termin = poleKarty(dokument, "Dew_Termin", "Termin realizacji");
    meDew_Uwagi = notatkaKarty(dokument, "Dew_Uwagi", "Uwagi");
    dokument->setAlignsCaptions(true);
    auto *strony = grupaKarty("lcgStrony", w::LayoutGroup::Horizontal);
    auto *zamawiajacy = grupaKarty("lcgKnt", w::LayoutGroup::Vertical, "Zamawiający");
    auto *odbiorca = grupaKarty("lcgKnt2", w::LayoutGroup::Vertical, "Odbiorca");
    zbudujKontrahenta(zamawiajacy, *m_zamawiajacy, "Knt");
    zbudujKontrahenta(odbiorca, *m_odbiorca, "Knt2");
    strony->addItem(zamawiajacy, 1);
    strony->addItem(odbiorca, 1);
    zamowienie->addItem(dokument);
    zamowienie->addItem(strony);
    lcgDetails->addItem(zamowienie);

    // "Produkcja": the status, order, recipe and dates.
    auto *produkcja = grupaKarty("lcgProdukcja", w::LayoutGroup::Vertical, "Produkcja");
    edZprPz_Status = poleKarty(produkcja, "ZprPz_Status", "Status");
    edZpr_Kod = poleKarty(produkcja, "Zpr_Kod", "Nr zlecenia");
    edZpr_Nr_Wew = poleKarty(produkcja, "Zpr_Nr_Wew", "Nr wewnętrzny");
    edZpr_Data_Rozp = poleKarty(produkcja, "Zpr_Data_Rozp", "Data rozp.");
    edZpr_Data_Zak = poleKarty(produkcja, "Zpr_Data_Zak", "Data zakończ.");
    edReceptura = poleKarty(produkcja, "Receptura", "Receptura");
    meSkladniki = notatkaKarty(produkcja, "Skladniki", "Składniki");
    meUwagi = notatkaKarty(produkcja, "Uwagi", "Uwagi");
    produkcja->setAlignsCaptions(true);
    lcgDetails->addItem(produkcja);

    // The three lists, each in its panel.
    auto *surowce = grupaKarty("lcgZuzycieSurowcow", w::LayoutGroup::Vertical, "Zużycie surowców");
    laUwaga = new QLabel(QStringLiteral("Do momentu wystawienia dokumentów magazynowych wartość składników jest "
                                        "szacunkowa"));
    laUwaga->setObjectName(QStringLiteral("laUwaga"));
    v::Pozycja(surowce, QStringLiteral("Uwaga"), QString(), laUwaga)->setCaptionVisible(false);
    zakladkaListy(lcgDetails, surowce, "paZuzycieSurowcow", paZuzycieSurowcow);
    zakladkaListy(lcgDetails, grupaKarty("lcgPrzebiegProdukcji", w::LayoutGroup::Vertical, "Przebieg produkcji"),
                  "paPrzebiegProdukcji", paPrzebiegProdukcji);
    lcgTransport = zakladkaListy(lcgDetails, grupaKarty("lcgTransport", w::LayoutGroup::Vertical, "Transport"),
                                 "paTransport", paTransport);
    // Stays hidden until RamkiZalezne is about to fill it. The group is kept in a member for that
    // purpose.
    lcgTransport->hide();
    lcgMain->addItem(lcgDetails, 1);

    btDrukuj = new QPushButton(QStringLiteral("Drukuj"));
    btDrukuj->setObjectName(QStringLiteral("btDrukuj"));
    lcgMain->addItem(btDrukuj);
    connect(btDrukuj, &QPushButton::clicked, this, &TfrKartaPrdFF::btDrukujClick);
    resize(900, 600);
}

TfrKartaPrdFF::~TfrKartaPrdFF()
{
    // The frames were given pointers to the card's maps. Left to Qt's deletion of child widgets,
    // they would go only after those members had been destroyed. QPointer turns null if a frame
    // has already been deleted, so such a frame is skipped, and BeforeDestroy runs while the frame
    // is still whole.
    for (QPointer<TvynFrame> *ramka : {&m_surowce, &m_etapy, &m_transport})
        if (*ramka) {
            (*ramka)->BeforeDestroy();
            delete ramka->data();
        }
}

void TfrKartaPrdFF::zbudujKontrahenta(w::LayoutGroup *grupa, TKontrahent &k, const char *prefiks)
{
    const auto dodaj = [&](const char *koncowka, const char *podpis) {
        // Held in a local so that the pointer from constData stays valid during the call. "Knt"
        // and "_Kod" give the editor edKnt_Kod, and "Knt2" gives edKnt2_Kod, so the two parties
        // never share a name.
        const QByteArray nazwa = QByteArray(prefiks) + koncowka;
        return poleKarty(grupa, nazwa.constData(), podpis);
    };
    k.kod = dodaj("_Kod", "Kod");
    k.nazwa = dodaj("_Nazwa", "Nazwa");
    k.nazwa2 = dodaj("_Nazwa2", "");
    k.adres = dodaj("_Adres", "Adres");
    k.adres2 = dodaj("_Adres2", "");
    grupa->setAlignsCaptions(true);
}

void TfrKartaPrdFF::pokazKontrahenta(TKontrahent &k, const QString &id)
{
    // All five editors are written even when the id is empty or 0, so a missing party clears them.
    const TMapa r = wierszKarty(tabelaKarty(IDX("MI_KNT")), id);
    k.kod->setValue(wartoscKarty(r, "KOD"));
    k.nazwa->setValue(wartoscKarty(r, "NAZWA"));
    k.nazwa2->setValue(wartoscKarty(r, "NAZWA2"));
    // The test for an empty row avoids showing the lone space that joins postal code and town.
    k.adres->setValue(r.empty() ? QString() : wartoscKarty(r, "KOD_POCZTOWY") + u' ' + wartoscKarty(r, "MIASTO"));
    k.adres2->setValue(wartoscKarty(r, "ADRES"));
}

QString TfrKartaPrdFF::TekstStatusu(const QString &status)
{
    if (status == u"0")
        return QStringLiteral("Niezaplanowana");
    if (status == u"1")
        return QStringLiteral("Zaplanowana");
    if (status == u"2")
        return QStringLiteral("Rozpoczęta");
    // Everything else lands here: "3" and "4", but also an empty status. A caller with no record
    // must therefore not use this text, as AfterCreate takes care of with its test for an empty
    // card.
    return QStringLiteral("Zakończona");
}

// The steps depend on each other: the keys come first, then the missing one of the pair, and only
// then the fields read through them. Params must not be null, since the status is stored in it.
// The base class is called last, when the editors have their values.
void TfrKartaPrdFF::AfterCreate()
{
    // 1-2.
    const int nsr = kluczKarty(Params, "FK_NSR");
    // When both keys are given the batch decides: the serial number is then taken from the batch's
    // row and the FK_NSR passed in is not used. A key that is no number throws here, before any
    // lookup is bound.
    int partia = kluczKarty(Params, "FK_ZPRPZ");
    TvynView *partie = tabelaKarty(IDX("MI_ZPRPZ"));
    IdNsr = std::make_unique<TvynEditId2>(edFk_Nsr, kZeroKarty);
    IdZprpz = std::make_unique<TvynEditId2>(edFk_Zprpz, kZeroKarty);
    IdNsr->SetView(AppIF ? AppIF->Views.Val(IDX("MI_NMRSRJ")) : nullptr, QStringLiteral("NUMER_SERYJNY"), QString());
    IdZprpz->SetView(partie, QStringLiteral("NUMER_PARTII"), QString());

    if (partia < 1) {
        // 3. The batch of the serial number, when it has one.
        if (nsr > 0)
            IdNsr->ChangeId(nsr);
        auto *widokPartii = AppIF ? AppIF->Views.Val(IDX("MI_ZPRPZ")) : nullptr;
        // Searching makes sense only with a serial number; without this test the condition would
        // look for batches with FK_NSR equal to 0.
        if (partie && widokPartii && IdNsr->GetId() > 0) {
            TvynConditions warunki;
            warunki.emplace(
                QStringLiteral("FK_NSR"),
                TvynDbWhereConditions(vynSqlGlobal::woEqual, QString::number(IdNsr->GetId()), QString(), false, false));
            if (const int znaleziona = widokPartii->SelectPkValue(partie->MakeWhere(&warunki, QString()));
                znaleziona > 0) {
                // Only the key is known at this point. RekordPartii stays empty and is loaded
                // further down, where the status is needed.
                partia = znaleziona;
                IdZprpz->ChangeId(partia);
            }
        }
    } else {
        // 4. The serial number of the batch; a batch that names no row leaves the card empty.
        RekordPartii = wierszKarty(partie, QString::number(partia));
        // Neither lookup is moved in this case, so the serial number stays unset too and the
        // fields below come out empty.
        if (RekordPartii.empty()) {
            partia = 0;
        } else {
            IdZprpz->ChangeId(partia);
            bool ok = false;
            // Empty text does not convert either, so a batch row without a serial number ends in
            // the exception, while "0" is accepted.
            const int zPartii = wartoscKarty(RekordPartii, "FK_NSR").toInt(&ok);
            if (!ok)
                throw std::invalid_argument("the batch has no serial number");
            IdNsr->ChangeId(zPartii);
        }
    }
    // A negative key passed in becomes 0, so later code can test for a batch with a plain
    // comparison.
    m_partia = std::max(partia, 0);

    // 5. The order, its parties and the product.
    stxTytul->setText(QStringLiteral(" · KARTA PRODUKTU · "));
    stxTytul->adjustSize();
    // Reads from the row IdNsr now stands on, so it may be used only after the ChangeId calls
    // above.
    const auto seryjny = [this](const char *kolumna) { return IdNsr->GetValue(QLatin1String(kolumna)); };
    edProdukt->setValue(seryjny("PRD_KOD"));
    edDew_Numer->setValue(seryjny("DEW_KOD"));
    edDew_Numer_Obcy->setValue(seryjny("DEW_DOKUMENT_KOD"));
    edDew_Data->setValue(seryjny("DEW_DOKUMENT_DATA_WYSTAWIENIA"));
    edDew_Termin->setValue(seryjny("TERMIN_REALIZACJI"));
    pokazKontrahenta(*m_zamawiajacy, seryjny("FK_KNT"));
    pokazKontrahenta(*m_odbiorca, seryjny("FK_KNT2_"));

    // 6. The order's remarks and the recipe of the order line.
    meDew_Uwagi->setValue(wartoscKarty(wierszKarty(tabelaKarty(IDX("MI_DEW")), seryjny("FK_DEW_ZAMOWIENIE")), "UWAGI"));
    // Two hops: the serial number's own row gives FK_ZSZ, and the row under that key gives the
    // recipe code. With no serial number the first key is "0", the row is empty, and the second
    // lookup receives empty text and ends the same way.
    const QString zsz =
        wartoscKarty(wierszKarty(tabelaKarty(IDX("MI_NSR")), QString::number(IdNsr->GetId())), "FK_ZSZ");
    edReceptura->setValue(wartoscKarty(wierszKarty(AppIF ? AppIF->Views.Val(IDX("MI_ZSZ")) : nullptr, zsz), "RCP_KOD"));

    // 7. The production status: the batch's, else the serial number's.
    const bool znaleziony = IdNsr->GetId() > 0 && !seryjny("ID").isEmpty();
    // A positive id alone does not prove that a row was read, so the check above also wants its ID
    // column filled.
    QString status;
    if (m_partia < 1) {
        status = seryjny("STATUS_PRODUKCJI");
    } else {
        // Empty here when the batch was found through its serial number; a batch passed in was
        // read earlier and is not queried twice.
        if (RekordPartii.empty())
            RekordPartii = wierszKarty(partie, QString::number(m_partia));
        status = wartoscKarty(RekordPartii, "STATUS");
    }
    // try_emplace leaves an existing entry alone, so a status supplied by the opener is kept.
    // RamkiZalezne reads this entry to choose the key for the raw materials, whereas the editor
    // below shows the status just read.
    Params->try_emplace(QStringLiteral("STATUS_PRODUKCJI"), status);
    // Nothing found: no status either, so the card is empty throughout.
    const bool pusta = !znaleziony && RekordPartii.empty();
    // Without this test an empty card would read "Zakończona", the text TekstStatusu returns for
    // any status it does not list.
    edZprPz_Status->setValue(pusta ? QString() : TekstStatusu(status));
    // Only "4" hides the note. "3" has the same status text but still shows that the values are
    // estimates.
    laUwaga->setVisible(status != u"4");

    // 8. The production order and the batch's dates.
    if (m_partia > 0) {
        const QString zpr = wartoscKarty(RekordPartii, "FK_ZPR");
        // A batch with no production order leaves both order fields blank; the dates below come
        // from the batch itself and are filled regardless.
        if (zpr.toInt() > 0) {
            const TMapa zlecenie = wierszKarty(tabelaKarty(IDX("MI_ZPR")), zpr);
            edZpr_Kod->setValue(wartoscKarty(zlecenie, "KOD"));
            edZpr_Nr_Wew->setValue(wartoscKarty(zlecenie, "NUMER_WEWNETRZNY"));
        }
        edZpr_Data_Rozp->setValue(wartoscKarty(RekordPartii, "DATA_ROZPOCZECIA"));
        edZpr_Data_Zak->setValue(wartoscKarty(RekordPartii, "DATA_ZAKONCZENIA"));
    }

    // 9.
    meSkladniki->setValue(seryjny("PRD_OPIS"));
    meUwagi->setValue(seryjny("UWAGI_DO_PRODUKCJI"));
    TxfrFreeForm::AfterCreate();
}

TvynFrame *TfrKartaPrdFF::lista(int n, int logika, TMapa &mapa, QWidget *panel)
{
    // Written into the caller's map, whose address goes on to the frame. The map must therefore
    // outlive the frame, which is why the callers pass members and not locals. The result is null
    // when no frame is registered under n, and that panel then stays empty.
    mapa[QStringLiteral("_@DISABLE_EDITING")] = QStringLiteral("1");
    return AppIF && AppIF->ListFrames.Val(n) ? AppIF->fmLista(n, logika, n, &mapa, panel) : nullptr;
}

void TfrKartaPrdFF::RamkiZalezne()
{
    // One frame is enough to show that the lists were built. Running on would reassign maps in use
    // by the frames and put second lists into the panels.
    if (m_surowce || m_etapy || m_transport)
        return;
    const QString nsr = QString::number(IdNsr ? IdNsr->GetId() : 0);
    // Taken from the row and not from the key, so it is "0" unless a batch was really read.
    const QString partia = QString::number(std::max(AppLog::vynIntValue(&RekordPartii, QStringLiteral("ID"), 0), 0));
    // 10. Not planned: the serial number's raw materials; otherwise the batch's.
    const bool wgNumeru = AppLog::vynValue(Params, QStringLiteral("STATUS_PRODUKCJI"), kZeroKarty) == kZeroKarty;
    // With serial number 15 and batch 7, status "0" filters on FK_NSR = 15 and status "2" on
    // FK_ZSR_ZPRPZ = 7. A missing status entry counts as "0".
    m_mapaSurowcow = {
        {QStringLiteral("_@TITLE"), QStringLiteral(" · ZUŻYCIE SUROWCÓW · ")},
        {QStringLiteral("_@FK_FIELD"), wgNumeru ? QStringLiteral("FK_NSR") : QStringLiteral("FK_ZSR_ZPRPZ")},
        {QStringLiteral("_@FK_VALUE"), wgNumeru ? nsr : partia}};
    m_mapaEtapow = {{QStringLiteral("_@TITLE"), QStringLiteral(" · PRZEBIEG PRODUKCJI · ")},
                    {QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_ZPRPZ")},
                    {QStringLiteral("_@FK_VALUE"), partia}};
    // Follows the serial number at every status, unlike the two lists above, and asks for a list
    // without buttons.
    m_mapaTransportu = {{QStringLiteral("_@TITLE"), QStringLiteral(" · TRANSPORT · ")},
                        {QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_NSR")},
                        {QStringLiteral("_@FK_VALUE"), nsr},
                        {QStringLiteral("_@HIDE_BUTTONS"), QStringLiteral("1")}};
    m_surowce = lista(IDX("MI_ZSR"), -1, m_mapaSurowcow, paZuzycieSurowcow);
    m_etapy = lista(IDX("MI_EPR"), IDX("MI_EPR"), m_mapaEtapow, paPrzebiegProdukcji);
    lcgTransport->show();
    m_transport = lista(IDX("MI_LPRSP"), IDX("MI_LPE"), m_mapaTransportu, paTransport);
}

void TfrKartaPrdFF::BeforeShow()
{
    // Before the tab is chosen, because this call also brings the transport tab into view.
    RamkiZalezne();
    lcgDetails->setItemIndex(0);
}

void TfrKartaPrdFF::btDrukujClick()
{
    // The batch given, else the one the card found; nothing without one.
    const int partia = std::max(AppLog::vynIntValue(Params, QStringLiteral("FK_ZPRPZ"), 0), m_partia);
    if (partia < 1 || !AppIF)
        return;
    // The print may not be registered, in which case the button does nothing.
    const TPrintOpener druk = AppIF->Prints.Val(IDX("PI_KRTPRD"));
    if (!druk)
        return;
    TMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_ZPRPZ")}};
    druk(partia, IDX("MI_NMRSRJ"), QStringLiteral("Karta produktu"), this, &params, nullptr);
}

#include "moc_ufrKartaPrdFF.cpp"
