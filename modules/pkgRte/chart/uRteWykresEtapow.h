// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stage chart: the stages of one technology as bars of a Gantt view and their predecessor links
// as arrows, laid out from today by a fixed rule (nothing of it is stored). One class for its three
// hosts, the technology list with chart, the technology form and the wizard, which differ only in
// the caption of a bar, the bars' days and what the list alone has (hints, selection, drops, which
// the list wires itself). A double click opens the stage's form and rebuilds after a positive
// result; a left press on a link or a bar's edge is cancelled.

#include "uvynSql.h"

#include <QDate>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QSlider;
class TvynDbTech;

namespace vyn::widgets {
class GanttView;
}

enum class TRteWariantWykresu {
    Lista,       // "KOLEJNOSC. KOD", bars of scale + 1 days by the offset rule, hints
    Formularz,   // "KOD", every bar today .. today + 2
    Kreator,     // "KOLEJNOSC KOD", bars by the offset rule
};

// A stage as the rebuild reads it: whether it has a predecessor and how many successors its first
// predecessor has.
struct TRteEtapWykresu
{
    int id = 0;
    QString kolejnosc;
    QString kod;
    bool powiazany = false;
    int rodzenstwo = 0;
};

// A bar's days counted from today: [od, do).
struct TRteDniBelki
{
    int od = 0;
    int doDnia = 0;
    bool operator==(const TRteDniBelki &) const = default;
};

// The bars' days of the stages in their order (by key).
std::vector<TRteDniBelki> RteUlozEtapy(const std::vector<TRteEtapWykresu> &etapy, int skala,
                                       TRteWariantWykresu wariant);
QString RtePodpisEtapu(TRteWariantWykresu wariant, const QString &kolejnosc, const QString &kod);
// The hint of a stage from its row of V_TECHNOLOGIE_OPERACJE.
QString RtePodpowiedzEtapu(const TvynRecord &wiersz);

class TRteWykresEtapow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaksymalnaSkala = 5;
    static constexpr int kSzerokoscPodpowiedzi = 400;

    TRteWykresEtapow(TRteWariantWykresu wariant, QWidget *owner);
    ~TRteWykresEtapow() override;

    TRteWariantWykresu Wariant() const { return m_wariant; }
    // Reads the technology's stages (with their link counts) and then its links: two queries.
    void RefreshGant(int technologia);
    void RefreshGant() { RefreshGant(m_technologia); }
    int Technologia() const { return m_technologia; }
    // The first bar whose "ID" is the stage, or -1.
    int GetEventByTopId(int etap) const;
    // The link from the predecessor's bar to the stage's; nothing when either is missing.
    void ConnectEvents(int etap, int poprzednik);
    // The stage of a bar (its "ID"), 0 for none.
    int EtapBelki(int belka) const;

    int Skala() const { return m_skala; }
    void UstawSkale(int skala);
    // The day the bars are laid out from (today unless set).
    void UstawDzien(const QDate &dzien) { m_dzis = dzien; }
    QDate Dzien() const { return m_dzis; }
    // The transaction's back-end the stages are read through (the data module's unless set).
    void UstawBaze(TvynDbTech *baza) { m_baza = baza; }

    vyn::widgets::GanttView *cxshGant = nullptr;
    QSlider *tbSkala = nullptr;   // the list and the wizard

    // A bar with a stage above 0 selected (the list's detail refresh).
    std::function<void(int etap)> etapWybrany;

private:
    void cxshGantBeforeEditing(int belka);
    TvynDbTech *baza() const;

    TRteWariantWykresu m_wariant;
    int m_technologia = 0;
    int m_skala = 0;
    QDate m_dzis = QDate::currentDate();
    TvynDbTech *m_baza = nullptr;
    std::vector<TvynRecord> m_wiersze;   // per bar: its row for the hint
};
