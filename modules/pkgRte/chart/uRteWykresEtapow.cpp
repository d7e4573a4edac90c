// SPDX-License-Identifier: GPL-3.0-or-later
#include "uRteWykresEtapow.h"

#include "GanttView.h"
#include "Identifiers.h"
#include "Style.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppRepozytoria.h"
#include "uLog.h"
#include "uvynDbTechIBC.h"

#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

namespace {

namespace w = vyn::widgets;

// Used twice: as the key column of the stage query and as the field each bar carries, by which
// GetEventByTopId and EtapBelki pass between bars and stages.
const QString kPoleId = QStringLiteral("ID");
// Comes from the LEFT JOIN, so it is empty when the stage has no row in the view; the hint then
// has no details to show.
const QString kIstnieje = QStringLiteral("V_ID");

// The stages of a technology by key with their first predecessor and its number of successors,
// and each stage's row of the stage view for its hint.
const char *const kEtapy =
    "SELECT S.*, (SELECT COUNT(*) FROM OPERACJE_POWIAZANIA C WHERE C.FK_OPW_TOP_POPRZEDNIK = S.POPRZEDNIK) "
    "AS RODZENSTWO FROM (SELECT T.ID, T.KOLEJNOSC, T.KOD, (SELECT FIRST 1 O.FK_OPW_TOP_POPRZEDNIK FROM "
    "OPERACJE_POWIAZANIA O WHERE O.FK_OPW_TOP = T.ID ORDER BY O.ID) AS POPRZEDNIK, V.ID AS V_ID, "
    "V.KOLEJNOSC AS V_KOLEJNOSC, V.KOD AS V_KOD, V.OPERACJA_TECHNOLOGICZNA_KOD, V.TGN_KOD, V.GPC_KOD, V.MSZ_KOD, "
    "V.LICZBA_PRACOWNIKOW, V.OPIS FROM TECHNOLOGIE_OPERACJE T LEFT JOIN V_TECHNOLOGIE_OPERACJE V ON V.ID = T.ID "
    "WHERE T.FK_TPR = %1) S ORDER BY S.ID";
const char *const kPowiazania =
    "SELECT FK_OPW_TOP, FK_OPW_TOP_POPRZEDNIK FROM V_OPERACJE_POWIAZANIA WHERE FK_TPR = %1 ORDER BY ID";

// A column absent from the record reads the same as an empty one, so callers need no separate
// test.
QString poleEtapu(const TvynRecord &wiersz, const QString &nazwa)
{
    const auto it = wiersz.find(nazwa);
    return it == wiersz.end() ? QString() : it->second;
}

// Empty or non-numeric text gives 0, which the callers treat as no stage, no workers or no
// siblings.
int liczbaEtapu(const TvynRecord &wiersz, const QString &nazwa)
{
    return poleEtapu(wiersz, nazwa).trimmed().toInt();
}

}   // namespace

// Returns the first and last day of each bar, counted from today, in the order of the stages.
// Linked stages follow one another: with skala 2 a plain chain gets 0-3, 3-6 and 6-9. An unlinked
// stage starts at 0 and is skala + 1 long; only the first one in the list moves the offset for
// those after it.
std::vector<TRteDniBelki> RteUlozEtapy(const std::vector<TRteEtapWykresu> &etapy, int skala, TRteWariantWykresu wariant)
{
    std::vector<TRteDniBelki> dni;
    dni.reserve(etapy.size());
    // The form variant ignores the scale and the links: every bar runs from day 0 to day 2.
    if (wariant == TRteWariantWykresu::Formularz) {
        dni.assign(etapy.size(), TRteDniBelki{0, 2});
        return dni;
    }
    int przesuniecie = 0;
    for (size_t i = 0; i < etapy.size(); ++i) {
        const TRteEtapWykresu &e = etapy[i];
        // rodzenstwo counts all successors of the predecessor, this stage included, so 1 means no
        // sibling. With skala 2, a first stage at 0-3 and two successors, the offset drops by 5
        // before each: the bars are -2 to 1 and -4 to -1. Days can therefore be negative, which
        // RefreshGant allows for.
        if (e.rodzenstwo > 1)
            przesuniecie -= skala + e.rodzenstwo + 1;
        const int od = e.powiazany ? przesuniecie : 0;
        if (e.powiazany || i == 0)
            przesuniecie += skala + 1;
        dni.push_back({od, e.powiazany ? przesuniecie : skala + 1});
    }
    return dni;
}

// For order 3 and code ABC the list shows "3. ABC", the form "ABC" and the wizard "3 ABC". The
// wizard's case leaves the switch so that the function also ends in a return.
QString RtePodpisEtapu(TRteWariantWykresu wariant, const QString &kolejnosc, const QString &kod)
{
    switch (wariant) {
    case TRteWariantWykresu::Lista: return kolejnosc + QStringLiteral(". ") + kod;
    case TRteWariantWykresu::Formularz: return kod;
    case TRteWariantWykresu::Kreator: break;
    }
    return kolejnosc + u' ' + kod;
}

QString RtePodpowiedzEtapu(const TvynRecord &wiersz)
{
    struct Linia
    {
        const char *tekst;
        const char *pole;
    };
    static constexpr Linia kStale[] = {{"Lp: ", "V_KOLEJNOSC"},
                                       {"Etap: ", "V_KOD"},
                                       {"Operacja technologiczna: ", "OPERACJA_TECHNOLOGICZNA_KOD"},
                                       {"Typ gniazda: ", "TGN_KOD"},
                                       {"Grupa pracowników: ", "GPC_KOD"}};
    QStringList linie;
    // These five lines appear even when their value is empty; the machine, the number of workers
    // and the description below are added only when there is something to show.
    for (const Linia &l : kStale)
        linie << QString::fromUtf8(l.tekst) + poleEtapu(wiersz, QLatin1String(l.pole));
    const QString maszyna = poleEtapu(wiersz, QStringLiteral("MSZ_KOD"));
    if (!maszyna.isEmpty())
        linie << QStringLiteral("Domyślna maszyna: ") + maszyna;
    if (liczbaEtapu(wiersz, QStringLiteral("LICZBA_PRACOWNIKOW")) > 0)
        linie << QStringLiteral("Liczba pracowników: ") + poleEtapu(wiersz, QStringLiteral("LICZBA_PRACOWNIKOW"));
    const QString opis = poleEtapu(wiersz, QStringLiteral("OPIS"));
    if (!opis.isEmpty())
        linie << QStringLiteral("Opis: ") + opis;
    return linie.join(u'\n');
}

TRteWykresEtapow::TRteWykresEtapow(TRteWariantWykresu wariant, QWidget *owner) : QWidget(owner), m_wariant(wariant)
{
    setObjectName(QStringLiteral("grWykres"));
    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    // The form variant has no slider, so code using tbSkala has to test it first, as UstawSkale
    // does.
    if (wariant != TRteWariantWykresu::Formularz) {
        auto *wiersz = new QHBoxLayout;
        wiersz->addWidget(new QLabel(QStringLiteral("Skala"), this));
        tbSkala = new QSlider(Qt::Horizontal, this);
        tbSkala->setObjectName(QStringLiteral("tbSkala"));
        tbSkala->setRange(0, kMaksymalnaSkala);
        tbSkala->setPageStep(1);
        tbSkala->setTickPosition(QSlider::TicksBelow);
        tbSkala->setMaximumWidth(160);
        wiersz->addWidget(tbSkala);
        wiersz->addStretch();
        uklad->addLayout(wiersz);
        connect(tbSkala, &QSlider::valueChanged, this, &TRteWykresEtapow::UstawSkale);
    }
    cxshGant = new w::GanttView(this);
    cxshGant->setObjectName(QStringLiteral("cxshGant"));
    uklad->addWidget(cxshGant, 1);
    w::StyleRepository &style = TAppRepozytoria::cxsrMain();
    cxshGant->setContentStyle(style.style(QStringLiteral("cxsZEBRA1")));
    cxshGant->setSelectionStyle(style.style(QStringLiteral("cxsACTIVE")));
    QFont czcionka(QStringLiteral("Tahoma"));
    czcionka.setPixelSize(11);
    cxshGant->setFont(czcionka);
    cxshGant->setMajorScaleVisible(false);
    cxshGant->setMinorScaleVisible(false);
    if (wariant == TRteWariantWykresu::Lista)
        cxshGant->setUnitWidth(80);
    cxshGant->setOperations(w::GanttOperations::none());
    cxshGant->setHidesSelectionWithoutFocus(true);
    cxshGant->setHintsEnabled(wariant == TRteWariantWykresu::Lista);
    cxshGant->setMinimumHintWidth(kSzerokoscPodpowiedzi);
    // A stage is edited in its own form, opened here; the answer false declines editing inside the
    // chart.
    cxshGant->beforeEditing = [this](int belka) {
        cxshGantBeforeEditing(belka);
        return false;
    };
    // A left press on a link or on a bar's edge is answered with false, other presses with true.
    cxshGant->mousePress = [](const w::GanttHit &hit, Qt::MouseButton przycisk) {
        return !(przycisk == Qt::LeftButton && hit.atLinkOrEdge());
    };
    // What follows, the stage hints and the report of the selected stage, is for the list variant
    // alone.
    if (wariant != TRteWariantWykresu::Lista)
        return;
    // A stage's hint switches the hints back on (a click on the chart switched them off).
    cxshGant->hintText = [this](int belka, const QString &wlasna) {
        // The bar number is used directly as an index into m_wiersze. This holds because
        // RefreshGant builds one bar per row in the same order; skipping or sorting bars there
        // would show the hint of a different stage.
        const TvynRecord *wiersz =
            belka >= 0 && belka < static_cast<int>(m_wiersze.size()) ? &m_wiersze[belka] : nullptr;
        if (!wiersz || poleEtapu(*wiersz, kIstnieje).isEmpty())
            return wlasna;
        cxshGant->setHintsEnabled(true);
        return RtePodpowiedzEtapu(*wiersz);
    };
    connect(cxshGant, &w::GanttView::clicked, this, [this] { cxshGant->setHintsEnabled(false); });
    connect(cxshGant, &w::GanttView::selectionChanged, this, [this](int belka) {
        const int etap = EtapBelki(belka);
        // The callback is optional, and a selection that matches no stage is not reported.
        if (etap > 0 && etapWybrany)
            etapWybrany(etap);
    });
}

TRteWykresEtapow::~TRteWykresEtapow() = default;

// A database set in m_baza takes precedence over the application's own; with neither the result is
// null and RefreshGant leaves the chart empty.
TvynDbTech *TRteWykresEtapow::baza() const
{
    if (m_baza)
        return m_baza;
    return AppDM ? static_cast<TvynDbTech *>(AppDM->DbT) : nullptr;
}

void TRteWykresEtapow::RefreshGant(int technologia)
{
    m_technologia = technologia;
    // The old rows and bars go before the early return, so a key of 0 or a missing database leaves
    // an empty chart and not the previous technology.
    m_wiersze.clear();
    cxshGant->clear();
    cxshGant->setFirstDay(m_dzis);
    TvynDbTech *db = baza();
    if (technologia <= 0 || !db)
        return;
    db->SelRecordSet(QString::fromLatin1(kEtapy).arg(technologia), &m_wiersze, false);
    std::vector<TRteEtapWykresu> etapy;
    etapy.reserve(m_wiersze.size());
    for (const TvynRecord &r : m_wiersze)
        etapy.push_back({liczbaEtapu(r, kPoleId), poleEtapu(r, QStringLiteral("KOLEJNOSC")),
                         poleEtapu(r, QStringLiteral("KOD")), !poleEtapu(r, QStringLiteral("POPRZEDNIK")).isEmpty(),
                         liczbaEtapu(r, QStringLiteral("RODZENSTWO"))});
    const std::vector<TRteDniBelki> dni = RteUlozEtapy(etapy, m_skala, m_wariant);
    std::vector<w::GanttEvent> belki;
    belki.reserve(etapy.size());
    // m_wiersze, etapy, dni and belki run in parallel, so the index i means the same stage in all
    // four.
    for (size_t i = 0; i < etapy.size(); ++i)
        belki.push_back({RtePodpisEtapu(m_wariant, etapy[i].kolejnosc, etapy[i].kod),
                         m_dzis.addDays(dni[i].od),
                         m_dzis.addDays(dni[i].doDnia),
                         0,
                         {{kPoleId, etapy[i].id}},
                         QString()});
    // The view starts at the earliest bar, so bars before today stay in sight.
    const auto najwczesniej =
        std::min_element(dni.begin(), dni.end(), [](const auto &a, const auto &b) { return a.od < b.od; });
    // The start is today or earlier: with bars from 0, -2 and -4 the view opens four days before
    // m_dzis. With no stages min_element returns the end, which must not be read, and today is
    // used.
    cxshGant->setFirstDay(m_dzis.addDays(najwczesniej != dni.end() ? std::min(0, najwczesniej->od) : 0));
    // The bars have to be in place before the links are read, because ConnectEvents looks both
    // ends up among them.
    cxshGant->setEvents(std::move(belki));
    TvynRecordSet linki;
    db->SelRecordSet(QString::fromLatin1(kPowiazania).arg(technologia), &linki, false);
    for (const TvynRecord &l : linki)
        ConnectEvents(liczbaEtapu(l, QStringLiteral("FK_OPW_TOP")),
                      liczbaEtapu(l, QStringLiteral("FK_OPW_TOP_POPRZEDNIK")));
    // A click may have switched the hints off, so a reload turns them on again for the list.
    if (m_wariant == TRteWariantWykresu::Lista)
        cxshGant->setHintsEnabled(true);
}

int TRteWykresEtapow::GetEventByTopId(int etap) const
{
    return cxshGant->findByField(kPoleId, etap);
}

// The link is drawn from the predecessor to the stage, the reverse of the parameter order. If
// either stage has no bar, the link is left out.
void TRteWykresEtapow::ConnectEvents(int etap, int poprzednik)
{
    const int nastepnik = GetEventByTopId(etap);
    const int przed = GetEventByTopId(poprzednik);
    if (nastepnik >= 0 && przed >= 0)
        cxshGant->addLink(przed, nastepnik);
}

// Gives 0 for a bar number outside the events, so callers take only a positive result as a stage.
int TRteWykresEtapow::EtapBelki(int belka) const
{
    const auto &zdarzenia = cxshGant->events();
    return belka >= 0 && belka < static_cast<int>(zdarzenia.size()) ? zdarzenia[belka].field(kPoleId) : 0;
}

void TRteWykresEtapow::UstawSkale(int skala)
{
    const int nowa = std::clamp(skala, 0, kMaksymalnaSkala);
    // Moving the slider calls this method again through valueChanged. The inner call stores the
    // scale and redraws; the outer one then finds nowa equal to m_skala and stops, so the chart is
    // loaded once.
    if (tbSkala && tbSkala->value() != nowa)
        tbSkala->setValue(nowa);
    if (nowa == m_skala)
        return;
    m_skala = nowa;
    RefreshGant();
}

void TRteWykresEtapow::cxshGantBeforeEditing(int belka)
{
    const int etap = EtapBelki(belka);
    TLog *etapy = AppIF ? AppIF->Logs.Val(IDX("MI_TOP")) : nullptr;
    // The chart is reloaded only after a positive result from Edytuj, since an edited stage may
    // have a new code or order number in its caption.
    if (etap > 0 && etapy && etapy->Edytuj(etap, nullptr, nullptr, this) > 0)
        RefreshGant();
}
