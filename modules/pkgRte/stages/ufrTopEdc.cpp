// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrTopEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uRteKontrolki.h"
#include "uRtePomoc.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"

#include <QFrame>
#include <QLabel>

namespace w = vyn::widgets;

namespace {

using rte::kJeden;
using rte::kZero;
const QString kOpis = QStringLiteral("opis...");

using rte::DodajPozycje;
using rte::MiejsceListy;
using rte::PoleWyboru;
using rte::Zakladka;

// Links a check box to its column through the CheckBoxStd conversion. The flag handed on is false
// for the reservation and the automatic end, and true for the other boxes linked this way.
TvynDbControl2 *przelacznik(w::CheckBoxEdit *ck, bool zaznaczony)
{
    return new TvynDbControl2(ck, &TAppInterface::CheckBoxStd, zaznaczony);
}

}   // namespace

// Builds the editors and the layout only. PrzypiszKontrolki later wraps these editors and ties
// them to columns, and RamkiZalezne puts the lists into the tabs, so an editor used there has to
// be created here first.
TfrTopEdc::TfrTopEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frTopEdc"));
    using vyn::views::Edytor;
    edFk_Otc = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Otc"), w::EditKind::ButtonEdit, 1);
    // No click handler is connected to the technology below, unlike the operation and the machine:
    // the user does not pick it in this form.
    edFk_Tpr = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Tpr"), w::EditKind::ButtonEdit);
    DodajPozycje(lcgMainHeaderControls, "Fk_Otc", "Operacja tech.", edFk_Otc);
    DodajPozycje(lcgMainHeaderControls, "Fk_Tpr", "Technologia", edFk_Tpr);

    lcgDetails = new w::LayoutGroup(QStringLiteral("lcgDetails"), w::LayoutGroup::Tabbed);
    lcgMainControls->addItem(lcgDetails, 1);

    w::LayoutGroup *dane = Zakladka(lcgDetails, "lcgDane", "Dane");
    edKod = Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text);
    edNumerOperacji = Edytor<w::TextEdit>(QStringLiteral("edNumerOperacji"), w::EditKind::Text);
    edFk_Msz = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Msz"), w::EditKind::ButtonEdit, 2);
    meLiczbaPracownikow = vyn::views::Kalkulator(QStringLiteral("meLiczbaPracownikow"), "cxerIlosc");
    meOpis = Edytor<w::MemoEdit>(QStringLiteral("meOpis"), w::EditKind::Memo);
    DodajPozycje(dane, "Kod", "Nazwa etapu", edKod);
    DodajPozycje(dane, "NumerOperacji", "Numer operacji", edNumerOperacji);
    DodajPozycje(dane, "Fk_Msz", "Domyślna maszyna", edFk_Msz);
    DodajPozycje(dane, "LiczbaPracownikow", "Liczba pracowników", meLiczbaPracownikow);
    vyn::views::Pozycja(dane, QStringLiteral("Opis"), QStringLiteral("Opis"), meOpis)->setFillsVertically(true);

    // Only an empty place is made here. RamkiZalezne looks it up by the name "lciPoprzednicy", so
    // a rename has to be made in both places or the tab stays empty; the same holds for
    // "lciZalaczniki" below.
    MiejsceListy(Zakladka(lcgDetails, "lcgPoprzednicy", "Etapy poprzedzające"), "lciPoprzednicy");

    w::LayoutGroup *szczegoly = Zakladka(lcgDetails, "lcgSzczegoly", "Szczegóły");
    const char *const kolejnej = "Automatyczne po zakończeniu poprzedniej oper.";
    ckRozpocznij_Automatycznie = PoleWyboru("ckRozpocznij_Automatycznie", kolejnej);
    ckZakoncz_Automatycznie = PoleWyboru("ckZakoncz_Automatycznie", kolejnej);
    ckRezerwacja_Surowcow = PoleWyboru("ckRezerwacja_Surowcow", "Rezerwuj surowce po zakończeniu etapu");
    ckWymagana_Rezerwacja = PoleWyboru("ckWymagana_Rezerwacja", "Zablokuj jeżeli nie zarezerwowano surowców");
    ckWymagana = PoleWyboru("ckWymagana", "Operacja konieczna do przeprowadzenia");
    meIlosc_Domyslna = vyn::views::Kalkulator(QStringLiteral("meIlosc_Domyslna"), "cxerIlosc");
    ckEdycja_Ilosci = PoleWyboru("ckEdycja_Ilosci", "Pozwól na edycję ilości domyślnej przy kończeniu etapu");
    meIlosc_Czynnosci = vyn::views::Kalkulator(QStringLiteral("meIlosc_Czynnosci"), "cxerIlosc");
    ckRejestruj_Czas_Pracy = PoleWyboru("ckRejestruj_Czas_Pracy", "Rejestruj czas pracy na tym etapie");
    DodajPozycje(szczegoly, "Rozpocznij_Automatycznie", "Rozpoczęcie", ckRozpocznij_Automatycznie);
    DodajPozycje(szczegoly, "Zakoncz_Automatycznie", "Zakończenie", ckZakoncz_Automatycznie);
    DodajPozycje(szczegoly, "Rezerwacja_Surowcow", "Rezerwacje", ckRezerwacja_Surowcow);
    DodajPozycje(szczegoly, "Wymagana_Rezerwacja", "Blokada", ckWymagana_Rezerwacja);
    DodajPozycje(szczegoly, "Wymagana", "Wymagana", ckWymagana);
    DodajPozycje(szczegoly, "Ilosc_Domyslna", "Domyślna ilość obsługiwana jednym akordem (0 = maksimum) ",
                 meIlosc_Domyslna);
    DodajPozycje(szczegoly, "Edycja_Ilosci", "Edycja ilości", ckEdycja_Ilosci);
    DodajPozycje(szczegoly, "Ilosc_Czynnosci", "Liczba czynności", meIlosc_Czynnosci);
    DodajPozycje(szczegoly, "Rejestruj_Czas_Pracy", "RCP", ckRejestruj_Czas_Pracy);
    bvSeparator = new QFrame(this);
    // The line and the warning label need their object names: ControlsDep(3) passes objectName()
    // to setItemVisible to find the layout items to hide.
    bvSeparator->setObjectName(QStringLiteral("bvSeparator"));
    bvSeparator->setFrameShape(QFrame::HLine);
    szczegoly->addItem(bvSeparator);
    laOstrzezenie =
        new QLabel(QStringLiteral("Wszelkie zmiany mają zastosowanie tylko dla nowych zamówień \nod odbiorców!"), this);
    laOstrzezenie->setObjectName(QStringLiteral("laOstrzezenie"));
    szczegoly->addItem(laOstrzezenie);
    MiejsceListy(Zakladka(lcgDetails, "lcgZalaczniki", "Załączniki"), "lciZalaczniki");
    // The reservation on ending a stage is not offered.
    ckRezerwacja_Surowcow->setEnabled(false);
    if (auto *element = findChild<w::LayoutItem *>(QStringLiteral("lciRezerwacja_Surowcow")))
        element->setEnabled(false);

    // The button's number is ignored here, so a click on the operation editor opens the picker
    // whichever button was hit; the machine's handler does tell its buttons apart.
    connect(edFk_Otc, &w::EditorWidget::buttonClicked, this, [this] { ControlsDep(1); });
    connect(edFk_Msz, &w::EditorWidget::buttonClicked, this, &TfrTopEdc::edFk_MszButtonClick);
    // Section 2 changes other editors but never this box, so the call does not trigger itself
    // again.
    connect(ckZakoncz_Automatycznie, &w::EditorWidget::valueChanged, this, [this] { ControlsDep(2); });
}

TfrTopEdc::~TfrTopEdc() = default;

// Ties each editor to a column of the stage. The three key wrappers are kept as members because
// AfterCreate, BeforeShow and the pickers work through them; until this method has run they are
// null, which is why some of those places test them first.
void TfrTopEdc::PrzypiszKontrolki()
{
    Technologia = new TvynEditId2(edFk_Tpr, kZero);
    Operacja = new TvynEditId2(edFk_Otc, kZero);
    Maszyna = new TvynEditId2(edFk_Msz, kZero);
    const auto kalkulator = [](w::CalcEdit *e) { return new TvynDbControl2(e, kZero, 0); };
    // The map is a local and is gone when the method returns; what lives on are the controls
    // allocated for it and whatever RejestrujKontrolki takes from it.
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_TPR")] = {Technologia, kOpis, 10, true};
    m[QStringLiteral("FK_OTC")] = {Operacja, kOpis, 10, true};
    m[QStringLiteral("WYMAGANA")] = {przelacznik(ckWymagana, true), kOpis, 10, true};
    m[QStringLiteral("ROZPOCZNIJ_AUTOMATYCZNIE")] = {przelacznik(ckRozpocznij_Automatycznie, true), kOpis, 10, true};
    m[QStringLiteral("KOD")] = {new TvynDbControl2(edKod, QString(), 0), kOpis, 35, true};
    m[QStringLiteral("REZERWACJA_SUROWCOW")] = {przelacznik(ckRezerwacja_Surowcow, false), kOpis, 10, true};
    m[QStringLiteral("ZAKONCZ_AUTOMATYCZNIE")] = {przelacznik(ckZakoncz_Automatycznie, false), kOpis, 10, true};
    m[QStringLiteral("WYMAGANA_REZERWACJA")] = {przelacznik(ckWymagana_Rezerwacja, true), kOpis, 10, true};
    m[QStringLiteral("ILOSC_DOMYSLNA")] = {kalkulator(meIlosc_Domyslna), kOpis, 12, true};
    m[QStringLiteral("EDYCJA_ILOSCI")] = {przelacznik(ckEdycja_Ilosci, true), kOpis, 10, true};
    m[QStringLiteral("ILOSC_CZYNNOSCI")] = {kalkulator(meIlosc_Czynnosci), kOpis, 12, true};
    m[QStringLiteral("NUMER_OPERACJI")] = {new TvynDbControl2(edNumerOperacji, QString(), 0), kOpis, 35, true};
    // The column is FK_TOP_MSZ although the editor and its layout item are called Fk_Msz.
    // WczytajWartosci uses the same key to turn a missing machine into null, so the two have to
    // stay equal.
    m[QStringLiteral("FK_TOP_MSZ")] = {Maszyna, QStringLiteral("Domyslna maszyna"), 0, true};
    m[QStringLiteral("OPIS")] = {new TvynDbControl2(meOpis, QString(), 0), kOpis, 500, true};
    m[QStringLiteral("LICZBA_PRACOWNIKOW")] = {kalkulator(meLiczbaPracownikow), kOpis, 12, true};
    m[QStringLiteral("REJESTRUJ_CZAS_PRACY")] = {przelacznik(ckRejestruj_Czas_Pracy, true), kOpis, 10, true};
    m[QStringLiteral("NOWY")] = {new TvynDbQCheckBox2(ckNowy, true), kOpis, 10, true};
    RejestrujKontrolki(&m);
}

void TfrTopEdc::AfterCreate()
{
    // The wrappers get their tables before the base class continues, so its step already finds
    // them able to look up a key. The machine alone is given a text, "BRAK", since a stage may
    // have no machine.
    if (AppIF) {
        Technologia->SetView(vyn::views::Tabela(IDX("MI_TPR")), QStringLiteral("KOD"), QString());
        Operacja->SetView(vyn::views::Tabela(IDX("MI_OTC")), QStringLiteral("KOD"), QString());
        Maszyna->SetView(vyn::views::Tabela(IDX("MI_MSZ")), QStringLiteral("KOD"), QStringLiteral("BRAK"));
    }
    TxfrEdycja::AfterCreate();
}

// Creates the lists that depend on this stage and registers them with the tab manager. Each list
// is filtered by one column holding the stage's key: for stage 12 the predecessor list gets
// FK_OPW_TOP = 12.
void TfrTopEdc::RamkiZalezne()
{
    // Has to exist before the loop, which registers the lists with it.
    Zakladki = std::make_unique<TvynZakladki>(lcgDetails);
    struct Lista
    {
        const char *identyfikator;
        const char *element;
        const char *pole;
    };
    for (const Lista &l :
         {Lista{"MI_OPW", "lciPoprzednicy", "FK_OPW_TOP"}, Lista{"MI_ZLC", "lciZalaczniki", "ID_REKORDU"}}) {
        const int n = AppIF->IConst(QLatin1String(l.identyfikator));
        auto *element = findChild<w::LayoutItem *>(QLatin1String(l.element));
        if (!element || !AppIF || !AppIF->ListFrames.Exs(n))
            continue;   // the tab stays empty while the list is not registered
        TAppMapa params{{QStringLiteral("_@FK_FIELD"), QLatin1String(l.pole)},
                        {QStringLiteral("_@FK_VALUE"), PkValue},
                        {QStringLiteral("_@TRANSACTION"), kJeden},
                        {QStringLiteral("_@HIDE_TITLE"), kJeden}};
        // ID_REKORDU alone does not say which table the record belongs to, so the attachments also
        // need the number of MI_TOP; without it, stage 12 could not be told from record 12 of
        // another table.
        if (n == AppIF->IConst(QStringLiteral("MI_ZLC")))
            params[QStringLiteral("MI")] = QString::number(IDX("MI_TOP"));
        // If no list comes back, or it is not a dependent list, the cast gives null and nothing is
        // registered for the tab.
        if (auto *lista = qobject_cast<TxfmListaZalezna *>(AppIF->fmLista(n, n, n, &params, this)))
            Zakladki->Rejestruj(lista, element);
    }
}

void TfrTopEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    vyn::views::TytulFormularza(*this, Nowy ? QStringLiteral(" · NOWY ETAP · ") : QStringLiteral(" · EDYCJA ETAPU · "));
    // A stage without an operation opens the operation picker at once, before the form appears.
    // Cancelling it leaves the operation unset and the form still opens.
    if (Operacja && Operacja->GetId() <= 0)
        ControlsDep(1);
    if (AppLog::vynValue(Params, QStringLiteral("UKRYJ_POPRZEDNIKI")) == kJeden)
        w::LayoutGroup::setItemVisible(this, QStringLiteral("lcgPoprzednicy"), false);
    // Section 2 otherwise runs only when the box changes, so it is called once here to match the
    // editors to the loaded value.
    ControlsDep(2);
    ControlsDep(3);
}

void TfrTopEdc::ControlsDep(int sekcja)
{
    switch (sekcja) {
    case 1: {
        TAppMapa p{{QStringLiteral("_@TRANSACTION"), kJeden}};
        const int n = IDX("MI_OTC");
        // A result of 0 or less means nothing was chosen, and the present operation stays.
        const int id = AppIF->fmLista(n, true, n, n, &p, this);
        if (id > 0 && Operacja)
            Operacja->ChangeId(id);
        break;
    }
    case 2: {
        const bool zakonczenie = vyn::views::Zaznaczony(ckZakoncz_Automatycznie);
        // A stage that ends automatically leaves nothing to start or count by hand, so these three
        // editors are locked while the box is ticked.
        for (QWidget *e :
             std::initializer_list<QWidget *>{ckRozpocznij_Automatycznie, meIlosc_Domyslna, ckEdycja_Ilosci})
            e->setEnabled(!zakonczenie);
        // The locked editors also get fixed values: start ticked, quantity 0 (the maximum, by its
        // caption) and quantity editing off. A quantity of 5 thus becomes 0, and unticking the box
        // unlocks the editors without bringing the 5 back.
        if (zakonczenie) {
            vyn::views::Zaznacz(ckRozpocznij_Automatycznie, true);
            meIlosc_Domyslna->setValue(0);
            vyn::views::Zaznacz(ckEdycja_Ilosci, false);
        }
        break;
    }
    case 3:
        // The warning is about changes to a stage that already exists, so a new one hides it
        // together with its line.
        for (const QWidget *e : std::initializer_list<const QWidget *>{laOstrzezenie, bvSeparator})
            w::LayoutGroup::setItemVisible(this, e->objectName(), !Nowy);
        break;
    default: AppIF->Kom(QStringLiteral("Próba wywołania nieistniejącej sekcji %1!").arg(sekcja), vynKmn::kmnBlad);
    }
}

void TfrTopEdc::edFk_MszButtonClick(int przycisk)
{
    if (!Maszyna)
        return;
    // Button 1 clears the machine; every other number falls through to the picker, where a
    // cancelled choice keeps the machine as it was.
    if (przycisk == 1) {
        Maszyna->SetNullId();
        return;
    }
    TAppMapa p{{QStringLiteral("_@NO_DETAILS"), kJeden}};
    const int id = vyn::views::Wybierz(IDX("MI_MSZ"), p, this);
    if (id > 0)
        Maszyna->ChangeId(id);
}

// Corrects the values after the base class has handled them, in the same map, so the base call has
// to stay first. A null map is left alone and does not reach the base class.
void TfrTopEdc::WczytajWartosci(TMapa *wartosci)
{
    if (!wartosci)
        return;
    TxfrEdycja::WczytajWartosci(wartosci);
    // No machine shows up as key "0", which is no machine's key, so it is replaced by the null
    // marker; a real key such as "7" passes unchanged.
    if (AppLog::vynValue(wartosci, QStringLiteral("FK_TOP_MSZ")) == kZero)
        (*wartosci)[QStringLiteral("FK_TOP_MSZ")] = QStringLiteral("_@NULL");
    (*wartosci)[QStringLiteral("NOWY")] = kZero;
}
