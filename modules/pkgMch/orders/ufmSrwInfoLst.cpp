// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmSrwInfoLst.h"

#include "Convert.h"
#include "EditItem.h"
#include "EditorTypes.h"
#include "GridBandedTableView.h"
#include "GridControl.h"
#include "RepositoryDelegate.h"
#include "uAppRepozytoria.h"
#include "uLogCommon.h"
#include "uMchFormularz.h"
#include "uMchListy.h"
#include "uSrwListy.h"
#include "uvynRefreshData.h"
#include "uvynZakladki.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

namespace w = vyn::widgets;

// Builds a banded grid of orders from a table of bands and columns and puts a radio group for the
// planned day above it. Both constructors make the same form through zbuduj; AfterCreate then adds
// the fixed status condition before the base's own step. A change of the radio group asks for a
// refresh, and DodajWarunki reads the chosen item afresh at each call and turns it into a filter
// on the planned date. Adding, executing and printing an order are handed to the shared mch::srw
// functions.
struct Kolumna
{
    const char *pole;
    bool widoczna = true;
    const char *edytor = "";
};

struct Pasmo
{
    const char *tytul;
    bool widoczne;
    std::vector<Kolumna> kolumny;
};

const std::vector<Pasmo> kPasma = {
    {"Urządzenie",
     true,
     {{"MSZ_KOD"}, {"MSZ_NUMER_INW", false}, {"MSZ_NUMER_FABRYCZNY", false}, {"MSZ_NAZWA"}, {"LMS_KOD"}}},
    {"Zlecenie",
     true,
     {{"ID", false},
      {"TYP_TXT"},
      {"NUMER"},
      {"STATUS", true, "imSrwStatus"},
      {"PRIORYTET"},
      {"DATA_PLANOWANA", true, "cxerDataCzas"},
      {"OPOZNIENIE", true, "imSrwOpoznienie"},
      {"DZL_GLOWNA_OPIS"}}},
    {"Zgłoszenie awarii",
     false,
     {{"SZG_NUMER"},
      {"SZG_DATA"},
      {"PRC_KOD_ZGLOSIL"},
      {"PRC_PRZYJAL_IMIE_NAZWISKO", false},
      {"AWR_OPIS"},
      {"PRC_PRZYJAL_KOD"},
      {"SZG_OPIS"}}},
    {"Szczegóły",
     false,
     {{"DATA_WYKONANIA"},
      {"ZAKRES"},
      {"UWAGI"},
      {"PRC_ODEBRAL_KOD"},
      {"PRC_ODEBRAL_IMIE_NAZWISKO"},
      {"GPRD_KOD"},
      {"SRD_KOD", false},
      {"DATA_PRZYJECIA"},
      {"KOSZT", true, "cxerKwota"},
      {"CZAS"},
      {"KNT_KOD"},
      {"KNT_NAZWA"},
      {"LNE_KOD"},
      {"LNE_NAZWA"},
      {"KOSZT_PLAN", true, "cxerKwota"},
      {"CZAS_PLAN"},
      {"CZAS_PRZESTOJU_PLANOWANY", false},
      {"CZAS_PRZESTOJU_RZECZYWISTY", false},
      {"CZAS_REALIZACJI", false}}},
};

// The data module's editors and the late order's flag (picture 77 for 1, none for 0).
const w::EditRepository &repozytorium()
{
    // Built at the first call and then shared by all lists of this class until the program ends.
    static const std::unique_ptr<w::EditRepository> r = mch::RepozytoriumZFlaga(QStringLiteral("imSrwOpoznienie"), 77);
    return *r;
}

}   // namespace

TfmSrwInfoLst::TfmSrwInfoLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmSrwInfoLst::TfmSrwInfoLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmSrwInfoLst::~TfmSrwInfoLst() = default;

void TfmSrwInfoLst::zbuduj()
{
    setObjectName(QStringLiteral("fmSrwInfoLst"));
    cxgrMain->show();
    cxgrMain->setLevelVisible(0, false);
    const int pasma = cxgrMain->levelIndex(QStringLiteral("lvBand"));
    cxgrMain->setLevelVisible(pasma, true);
    cxgrMain->setActiveLevel(pasma);
    for (const Pasmo &p : kPasma) {
        const int pasmo =
            btvMain->addBand({QString::fromUtf8(p.tytul), true, true});   // hidden once its columns are in
        for (const Kolumna &k : p.kolumny) {
            w::GridColumnSpec s;
            s.field = QLatin1String(k.pole);
            // The name is the view's prefix plus the field, for example btvMainNUMER for NUMER.
            s.name = QStringLiteral("btvMain") + s.field;
            s.visible = k.widoczna;
            // ID starts hidden and is the one column marked as not customizable.
            s.customizable = s.field != u"ID";
            s.repositoryItem = QLatin1String(k.edytor);
            if (s.field == u"KNT_KOD")
                s.sortIndex = 0;
            btvMain->addColumn(s, pasmo);
        }
        btvMain->setBandVisible(pasmo, p.widoczne);
    }
    // Runs after the loop because it works on the finished columns, whose specs carry the names of
    // the repository items.
    w::applyRepository(*btvMain, repozytorium());

    gbFiltr = new QGroupBox(QStringLiteral("Do zrobienia"), paFilters);
    gbFiltr->setObjectName(QStringLiteral("gbFiltr"));
    rgFiltr =
        mch::Edytor<w::RadioGroupEdit>(QStringLiteral("rgFiltr"), w::EditKind::RadioGroup, [](w::EditProperties &e) {
            for (const auto &[wartosc, opis] :
                 {std::pair{fNaDzis, "Na dziś"}, {fNaJutro, "Na jutro"}, {fWTymTygodniu, "W tym tygodniu"}})
                e.choices.push_back(w::EditChoice{int(wartosc), QString::fromUtf8(opis), -1});
            e.extra[QStringLiteral("Columns")] = QStringLiteral("3");
        });
    rgFiltr->setParent(gbFiltr);
    // The starting value is set before valueChanged is connected below, so building the form does
    // not start a refresh.
    rgFiltr->setValue(int(fNaDzis));
    auto *uklad = new QVBoxLayout(gbFiltr);
    uklad->setContentsMargins(4, 0, 4, 0);
    uklad->addWidget(rgFiltr);
    auto *filtry = static_cast<QHBoxLayout *>(paFilters->layout());
    // indexOf gives -1 for a widget that is not in the layout, so the group would then go to place
    // 0; otherwise it stands directly after laFilter, which is hidden next.
    filtry->insertWidget(filtry->indexOf(laFilter) + 1, gbFiltr);
    laFilter->hide();
    paFilters->show();
    connect(rgFiltr, &w::EditorWidget::valueChanged, this, [this] { rgFiltrPropertiesChange(); });

    sbWykonaj = mch::srw::PrzyciskiZlecenia(*this);
}

void TfmSrwInfoLst::AfterCreate()
{
    using namespace vynSqlGlobal;
    mch::DomyslnyParametr(*this, QStringLiteral("_@TITLE"), QStringLiteral(" · ZLECENIA · "));
    mch::srw::WarunekTrybu(*this);
    // This condition is fixed for the life of the list and goes into Conditions, while the day
    // chosen by the user goes into FilterConditions in DodajWarunki. It is in place before the
    // base's AfterCreate runs.
    rdMain->Conditions.insert(
        {QStringLiteral("STATUS"), TvynDbWhereConditions(woIn, QStringLiteral("0,1"), QString(), false, false)});
    TxfmLista::AfterCreate();
}

void TfmSrwInfoLst::RamkiZalezne()
{
    // Makes the tab manager once and registers no list in it; a repeated call keeps the existing
    // one.
    if (!Zakladki)
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
}

// The planned day by the chosen item, today being the server's date.
void TfmSrwInfoLst::DodajWarunki()
{
    using namespace vynSqlGlobal;
    // toInt returns 0 for a value that is not a number, and 0 is also fNaDzis. The flag keeps the
    // two apart, so without a choice no date condition is added.
    bool liczba = false;
    const int filtr = rgFiltr->value().toInt(&liczba);
    const QDate dzis = LogCommon::CurrentDate().date();
    struct Warunek
    {
        int filtr;
        vynWhereOperators op;
        int dni;
    };
    static constexpr Warunek kWarunki[] = {
        {fNaDzis, woLessOrEqual, 0}, {fNaJutro, woEqual, 1}, {fWTymTygodniu, woLessOrEqual, 7}};
    // If the server's date is the 10th, fNaDzis gives "up to the 10th", fNaJutro "equal to the
    // 11th" and fWTymTygodniu "up to the 17th", so the first and the last also let overdue orders
    // through. An invalid server date adds no condition, and the list then shows the open orders
    // of any day.
    for (const Warunek &k : kWarunki)
        if (liczba && dzis.isValid() && k.filtr == filtr)
            rdMain->FilterConditions.insert(
                {QStringLiteral("SRW_DATA_PLANOWANA"),
                 TvynDbWhereConditions(k.op, vyn::rtl::DateToStr(dzis.addDays(k.dni)), QString(), false, false)});
    TxfmLista::DodajWarunki();
}

void TfmSrwInfoLst::Refresh(int id)
{
    TxfmListaBazowa::Refresh(id);   // NOLINT(bugprone-parent-virtual-call): skips the list's wait window on purpose
}

int TfmSrwInfoLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    return mch::srw::DodajWTrybie(*this, values, params);
}

void TfmSrwInfoLst::rgFiltrPropertiesChange()
{
    Refresh(0);
}

int TfmSrwInfoLst::sbWykonajClick()
{
    return mch::srw::Wykonaj(*this);
}

void TfmSrwInfoLst::sbDrukujClick()
{
    mch::srw::Drukuj(*this);
}

#include "moc_ufmSrwInfoLst.cpp"
