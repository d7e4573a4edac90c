// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrSrwEdc.h"

#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uMchFormularz.h"
#include "uvynDbControls2.h"
#include "uxfmListaZalezna.h"

#include <QBoxLayout>
#include <QPushButton>

using vyn::widgets::LayoutItem;

namespace {

using K = TfrSrwBaza::Kontrolka;
using M = TfrSrwBaza::Miejsce;

// Puts together the edit form of a service order from two tables, one of bound fields and one of
// dependent lists, which the base class receives in the constructor. On top of that come two extra
// confirm buttons, the parameters of the choosers and the link from the chosen failure to the
// activities list. BeforeShow has the stored order read into Zlecenie; the captions, the execute
// button and the order type passed to a chooser depend on it. A choice runs through Wybierz, which
// lets the base change the picker and then updates what hangs on it.
const TfrSrwBaza::Pole kPolaSrwEdc[] = {
    {"FK_SRW_MSZ", K::WyborBezPrzyciskow, M::Naglowek, "Obiekt", "Obiekt", IDX("MI_MSZ"), true, "KOD_NAZWA"},
    {"FK_SRW_SRD", K::Wybor, M::Kolumna1, "Rodzaj", "Rodzaj", IDX("MI_SRD"), false, "KOD"},
    {"DATA_PLANOWANA", K::DataCzas, M::Kolumna1, "DataPlanowana", "Data planowana"},
    {"DATA_WYSTAWIENIA", K::DataCzas, M::Kolumna1, "DataWystawienia", "Data wystawienia"},
    {"PRIORYTET", K::Tekst, M::Kolumna1, "Priorytet", "Priorytet"},
    {"FK_SRW_KNT", K::Wybor, M::Kolumna2, "Wykonawca", "Wykonawca", IDX("MI_KNT"), false, "KOD"},
    {"FK_SRW_LNE", K::Wybor, M::Kolumna2, "Linia", "Linia", IDX("MI_LNE"), false, "KOD"},
    {"FK_SRW_SRW_ZRODLO", K::WyborBezPrzyciskow, M::Kolumna2, "Zrodlo", "Źródło", IDX("MI_SRW"), false, "NUMER"},
    {"FK_SRW_SZG", K::Wybor, M::Awaria, "Numer", "Numer", IDX("MI_SZG"), false, "NUMER"},
    {"FK_SRW_DZL_AWARIA", K::Wybor, M::Awaria, "Awaria", "Awaria", IDX("MI_DZL"), false, "OPIS", " WYBIERZ AWARIĘ "},
    {"FK_SRW_SAW", K::Wybor, M::Awaria, "Skutek", "Skutek", IDX("MI_SAW"), false, "NAZWA", " WYBIERZ SKUTEK AWARII "},
    {"FK_SRW_PAW", K::Wybor, M::Awaria, "Przyczyna", "Przyczyna", IDX("MI_PAW"), false, "NAZWA",
     " WYBIERZ PRZYCZYNĘ AWARII "},
    {"UWAGI", K::Memo, M::Uwagi, "Uwagi", "Uwagi"},
};

// The base keeps only a span over this table and the field table, so both must outlive the form,
// which their static storage ensures. The trailing true marks Części and Koszty for a refresh when
// their tab becomes active. ParametrAwarii looks up "lciCzynnosci" by its text, so a rename has to
// be made in both places.
const TfrSrwBaza::Zakladka kZakladkiSrwEdc[] = {
    {"Czynnosci",
     "Czynności",
     "lciCzynnosci",
     IDX("MI_SRWDZL"),
     IDX("MI_SRWDZL"),
     IDX("MI_SRWDZL"),
     "FK_SDZ_SRW",
     {{"_@HIDE_TITLE", "1"}, {"_@MULTISELECT", "1"}, {"EDIT_FIELD_GLOWNY", "1"}}},
    {"Czesci",
     "Części",
     "lciCzesci",
     IDX("MI_SCZ"),
     IDX("MI_SCZ"),
     IDX("MI_SCZ"),
     "FK_SCZ_SRW",
     {{"_@TITLE", " · Części · "}, {"_@HIDE_TITLE", "1"}, {"_@MASTER_MI", "PLANOWANIE"}},
     true},
    {"Koszty",
     "Koszty",
     "lciKoszty",
     IDX("MI_SSZ"),
     IDX("MI_SSZ"),
     IDX("MI_SSZ"),
     "FK_SSZ_SRW",
     {{"_@HIDE_TITLE", "1"}, {"AKCJA_WYKONAJ", "0"}},
     true},
    {"Przestoje",
     "Przestoje",
     "lciPrzestoje",
     IDX("MI_SPS"),
     IDX("MI_SPS"),
     IDX("MI_SPS"),
     "FK_SPS_SRW",
     {{"_@TITLE", " · Przestoje · "}, {"_@HIDE_TITLE", "1"}, {"RZECZYWISTY", "0"}}},
};

// Both arrays list the kinds in the same order and must stay aligned: a TYP of 2 gives the caption
// "Rodzaj remontu", which belongs with "Zlecenie REMONTU Nr ".
const char *const kTytuly[4] = {"Zlecenie NAPRAWY Nr ", "Zlecenie PRZEGLĄDU Nr ", "Zlecenie REMONTU Nr ",
                                "Zlecenie KONSERWACJI Nr "};
const char *const kRodzajeSrwEdc[4] = {"Rodzaj naprawy", "Rodzaj przeglądu", "Rodzaj remontu", "Rodzaj konserwacji"};

const QString kIdAwarii = QStringLiteral("ID_DZL_AWARIA");

}   // namespace

TfrSrwEdc::TfrSrwEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TfrSrwBaza(indeks, edycja, id, wartosci, params, owner, kPolaSrwEdc, kZakladkiSrwEdc,
                 QStringLiteral("Na podstawie awarii:"))
{
    // The cast is unchecked, so the button panel must have a box layout; insertWidget needs one to
    // place buttons by position.
    auto *przyciski = static_cast<QBoxLayout *>(LMDPanelFill1->layout());
    btZatwierdzCyklicznie =
        Przycisk(QStringLiteral("btZatwierdzCyklicznie"), QStringLiteral("Zatwierdź cyklicznie"), LMDPanelFill1);
    btZatwierdzIWykonaj =
        Przycisk(QStringLiteral("btZatwierdzIWykonaj"), QStringLiteral("Zatwierdź i wykonaj"), LMDPanelFill1);
    for (QPushButton *b : {btZatwierdzCyklicznie, btZatwierdzIWykonaj})
        b->setMinimumWidth(b->sizeHint().width() + 16);
    przyciski->insertWidget(1, btZatwierdzCyklicznie);
    przyciski->insertWidget(2, btZatwierdzIWykonaj);
    connect(btZatwierdzCyklicznie, &QPushButton::clicked, this,
            [this] { ZatwierdzZFlaga(QStringLiteral("CYKLICZNIE")); });
    connect(btZatwierdzIWykonaj, &QPushButton::clicked, this, [this] { ZatwierdzZFlaga(QStringLiteral("WYKONAJ")); });
}

TfrSrwEdc::~TfrSrwEdc() = default;

// Confirms the form with an extra flag in Params. The flag is set before the click so that it is
// already there while the confirmation runs, and it is removed when Wynik stays below 1, so that a
// later plain confirmation does not carry it. Without Params the form is not confirmed at all.
void TfrSrwEdc::ZatwierdzZFlaga(const QString &flaga)
{
    if (!Params)
        return;
    (*Params)[flaga] = QStringLiteral("1");
    btZatwierdzClick();
    if (Wynik < 1)
        Params->erase(flaga);
}

void TfrSrwEdc::BeforeShow()
{
    TfrSrwBaza::BeforeShow();
    PokazAwarie();
    // Must come before the reads of TYP and STATUS below, as this call fills Zlecenie.
    UstawTytulZlecenia(kTytuly);
    // A missing TYP becomes -1, which fails the range check below and leaves the caption from the
    // field table.
    const int typ = AppLog::vynIntValue(&Zlecenie, QStringLiteral("TYP"), -1);
    if (auto *rodzaj = findChild<LayoutItem *>(QStringLiteral("lciRodzaj")); rodzaj && typ >= 0 && typ < 4)
        rodzaj->setCaption(QString::fromUtf8(kRodzajeSrwEdc[typ]));
    // Only an open order (planned 0, in progress 1) can still be executed from its edit form.
    btZatwierdzIWykonaj->setVisible(AppLog::vynIntValue(&Zlecenie, QStringLiteral("STATUS"), 0) <= 1);
    SetFormWeightAndHeight();
    // Passes on the failure that was loaded with the order; Wybierz does this only after a choice
    // by the user.
    ParametrAwarii();
}

void TfrSrwEdc::WczytajWartosci(TMapa *wartosci)
{
    TfrSrwBaza::WczytajWartosci(wartosci);
    // These are the picker fields except FK_SRW_MSZ, the object. They are handled after the base
    // call, on the map it leaves behind.
    static const char *const opcjonalne[] = {"FK_SRW_SRD",        "FK_SRW_SZG",        "FK_SRW_KNT", "FK_SRW_LNE",
                                             "FK_SRW_SRW_ZRODLO", "FK_SRW_DZL_AWARIA", "FK_SRW_SAW", "FK_SRW_PAW"};
    mch::PusteNaNull(wartosci, opcjonalne);
}

// Reads the pickers at the moment of choosing, so reports and failures are asked for with the
// object currently shown, or with 0 if that picker does not exist. Fields not named here get no
// further parameters.
void TfrSrwEdc::ParametryWyboru(const QString &pole, TMapa &params) const
{
    const auto obiekt = [this] {
        TvynEditId2 *w = Wybor(QStringLiteral("FK_SRW_MSZ"));
        return QString::number(w ? w->GetId() : 0);
    };
    if (pole == QLatin1String("FK_SRW_SRD")) {
        params[QStringLiteral("TYP")] = AppLog::vynValue(&Zlecenie, QStringLiteral("TYP"));
    } else if (pole == QLatin1String("FK_SRW_SZG")) {
        TvynEditId2 *w = Wybor(pole);
        params[QStringLiteral("_@LOCATE")] = QString::number(w ? w->GetId() : 0);
        params[QStringLiteral("FK_SZG_MSZ")] = obiekt();
    } else if (pole == QLatin1String("FK_SRW_KNT")) {
        params[QStringLiteral("_@NO_SYS_RECORDS")] = QStringLiteral("1");
    } else if (pole == QLatin1String("FK_SRW_DZL_AWARIA")) {
        params[QStringLiteral("RODZAJ")] = QStringLiteral("4");
        params[QStringLiteral("FK_MSZ")] = obiekt();
        params[QStringLiteral("AKTYWNE")] = QStringLiteral("1");
    }
}

void TfrSrwEdc::Wybierz(const QString &pole, int przycisk)
{
    // Only choosing needs the order type, since it is passed to the chooser as TYP; clearing with
    // button 1 goes through without it.
    if (pole == QLatin1String("FK_SRW_SRD") && przycisk == 0
        && AppLog::vynIntValue(&Zlecenie, QStringLiteral("TYP"), -1) < 0) {
        if (AppIF)
            AppIF->Kom(QStringLiteral("Proszę wybrać typ zlecenia."), vynKmn::kmnInformacja, 0);
        return;
    }
    // The base changes the picker first, because the steps below work from its new id.
    TfrSrwBaza::Wybierz(pole, przycisk);
    // Clearing the failure also leads here: UstawAwarie fills empty pickers, so a failure named by
    // the chosen report comes back after the clearing.
    if (pole == QLatin1String("FK_SRW_SZG") || (pole == QLatin1String("FK_SRW_DZL_AWARIA") && przycisk == 1))
        UstawAwarie();
    // Runs after UstawAwarie so that the activities list gets the failure that is finally in the
    // picker, including one just refilled.
    if (pole == QLatin1String("FK_SRW_DZL_AWARIA"))
        ParametrAwarii();
}

// Hands the chosen failure to the activities list: id 12 goes out as "12", while an id of 0 or
// less goes out as an empty text, not as "0". Does nothing while the list or the picker does not
// exist.
void TfrSrwEdc::ParametrAwarii()
{
    TxfmListaZalezna *czynnosci = ListaZakladki("lciCzynnosci");
    TvynEditId2 *awaria = Wybor(QStringLiteral("FK_SRW_DZL_AWARIA"));
    if (czynnosci && awaria)
        czynnosci->SetParam(kIdAwarii, awaria->GetId() > 0 ? QString::number(awaria->GetId()) : QString());
}

#include "moc_ufrSrwEdc.cpp"
