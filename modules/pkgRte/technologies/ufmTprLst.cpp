// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmTprLst.h"

#include "GanttView.h"
#include "GridControl.h"
#include "GridDrag.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "RepositoryDelegate.h"
#include "uAppBrakFunkcji.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppRepozytoria.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uRtePomoc.h"
#include "uRteWykresEtapow.h"
#include "uRteZakladki.h"
#include "uvynDbTechIBC.h"
#include "uvynRefreshData.h"
#include "uxfmKolumny.h"
#include "uxfmZrodloPrzeciagania.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

namespace {

namespace w = vyn::widgets;

const QString kPrzeciaganieTpr = QStringLiteral("DRAG_PRZYDZIELENIE_TPR");
const QString kPrzeciaganieOtc = QStringLiteral("DRAG_PRZYDZIELENIE_OTC");
const QString kWezelOperacji = QStringLiteral("MI_OTC");
const QString kParamIdTpr = QStringLiteral("ID_TPR");
const QString kParamIdOtc = QStringLiteral("ID_OTC");

void kolumnyTechnologii(TxfmListaBazowa &lista, std::initializer_list<TKolumnaListy> dalsze)
{
    lista.cxgrMain->show();
    DodajKolumny(lista, {{"ID", 20, false, false}, {"KOD", 150}, {"GPR_KOD", 150}, {"NAZWA", 200}});
    DodajKolumny(lista, dalsze);
    lista.tvMain->setSortKeys({{lista.ZnajdzKolumne(rte::kKod), Qt::AscendingOrder}});
    StopkaListy(*lista.tvMain, "KOD");
}

// A stage of the operation added to the technology through the stage logic; its key or 0.
int dodajEtap(const QString &technologia, const QString &operacje, QWidget *owner)
{
    TLog *etapy = AppIF->Logs.Val(IDX("MI_TOP"));
    TAppMapa wartosci, params{{kParamIdTpr, technologia}, {kParamIdOtc, operacje}};
    return etapy ? etapy->Dodaj(&params, &wartosci, owner) : 0;
}

// The fields of the chart page's hidden detail group: column, caption, a check box or a text.
struct PoleSzczegolow
{
    const char *kolumna;
    const char *etykieta;
    bool flaga;
};
constexpr PoleSzczegolow kSzczegoly[] = {
    {"TGN_KOD", "Typ gniazda", false},
    {"GPC_KOD", "Grupa pracowników", false},
    {"TYP_TEXT", "Typ operacji", false},
    {"NUMER_OPERACJI", "Numer operacji", false},
    {"ROZPOCZNIJ_AUTOMATYCZNIE", "Rozpoczęcie automatyczne po zakończeniu poprzedniej oper.", true},
    {"ZAKONCZ_AUTOMATYCZNIE", "Zakończenie automatyczne po zakończeniu poprzedniej oper.", true},
    {"REZERWACJA_SUROWCOW", "Rezerwuj surowce po zakończeniu etapu", true},
    {"WYMAGANA_REZERWACJA", "Zablokuj jeżeli nie zarezerwowano surowców", true},
    {"WYMAGANA", "Operacja konieczna do przeprowadzenia", true},
    {"EDYCJA_ILOSCI", "Pozwól na edycję ilości domyślnej przy kończeniu etapu", true},
    {"ILOSC_DOMYSLNA", "Ilość domyślna", false},
    {"ILOSC_CZYNNOSCI", "Liczba czynności", false},
};

}   // namespace

TfmTprLst::TfmTprLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmTprLst::TfmTprLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmTprLst::~TfmTprLst() = default;

void TfmTprLst::zbuduj()
{
    setObjectName(QStringLiteral("fmTprLst"));
    kolumnyTechnologii(*this, {{"OPIS", 300, false}});
    sbKlonuj->hide();
    miKlonujRekord->setVisible(false);
}

int TfmTprLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    TAppMapa wlasne;
    TAppMapa *wartosci = values ? values : &wlasne;
    wartosci->try_emplace(QStringLiteral("FK_GPR"), MasterValue());
    return LogicObject ? LogicObject->Dodaj(params, wartosci, this) : 0;
}

TfmTpr2Lst::TfmTpr2Lst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmTpr2Lst::TfmTpr2Lst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmTpr2Lst::~TfmTpr2Lst() = default;

void TfmTpr2Lst::zbuduj()
{
    setObjectName(QStringLiteral("fmTpr2Lst"));
    kolumnyTechnologii(*this,
                       {{"DOMYSLNA_WIELKOSC_PARTII", 100, true, true, "cxerIlosc"},
                        {"GPR_PRODUKT_DEFINIOWALNY", 50, true, true, "imTprNieTak"},
                        {"GPR_RODZINY", 50, true, true, "imTprNieTak"},
                        {"GPR_KOMPLETY", 50, true, true, "imTprNieTak"},
                        {"GPR_GRUPY_CENOWE", 50, true, true, "imTprNieTak"},
                        {"GPR_DOMYSLNY", 30, true, true, "imGprdDomyslne"},
                        {"GPR_NIEAKTYWNY", 30, true, true, "imTprNieaktywna"},
                        {"GPR_ZGODNOSC_PARTII", 70, true, true, "erTprZgodnosc"}});
    auto zgodnosc = EdytorStanow("erTprZgodnosc", {{1, QStringLiteral("Tak"), -1}, {0, QStringLiteral("Nie"), -1}});
    zgodnosc->changeProperties([](w::EditProperties &p) { p.nullText = QStringLiteral("Nie"); });
    ZastosujEdytory(*this,
                    {EdytorStanow("imTprNieTak", {{0, QStringLiteral("Nie"), 0}, {1, QStringLiteral("Tak"), -1}}),
                     EdytorStanow("imTprNieaktywna", {{0, QString(), -1}, {1, QString(), 65}}), std::move(zgodnosc)});
    sbKreator = PrzyciskTekstowyNaPoczatku(*this, "sbKreator", "Kreator technologii", "Kreator technologii");
    connect(sbKreator, &QToolButton::clicked, this, &TfmTpr2Lst::sbKreatorClick);
    tsWizualizacja = rte::StronaSzczegolow(*this, "tsWizualizacja", "Wizualizacja", 58);
    tsEtapy = rte::StronaSzczegolow(*this, "tsEtapy", "Etapy", 16);
    tsReceptury = rte::StronaSzczegolow(*this, "tsReceptury", "Receptury", 13);
    wykres = new TRteWykresEtapow(TRteWariantWykresu::Lista, tsWizualizacja);
    tsWizualizacja->layout()->addWidget(wykres);
    wykres->cxshGant->dragOver = [this](const QMimeData *d, const w::GanttHit &hit) {
        return cxshGantDragOver(d, hit);
    };
    wykres->cxshGant->drop = [this](const QMimeData *, const w::GanttHit &hit) { cxshGantDragDrop(hit); };
    wykres->etapWybrany = [this](int etap) { wczytajSzczegoly(QStringLiteral("ID = %1").arg(etap)); };
    zbudujSzczegoly();
    connect(tvMain, &w::GridTableView::focusedRowChanged, this, &TfmTpr2Lst::tvMainFocusedRecordChanged);
    connect(pcDetails, &QTabWidget::currentChanged, this, [this] {
        if (pcDetails->currentWidget() == tsWizualizacja)
            wykres->RefreshGant(BiezaceId());
    });
}

void TfmTpr2Lst::AfterCreate()
{
    if (parametr(rte::kParametrTytulu).isEmpty())
        SetParam(rte::kParametrTytulu, QStringLiteral(" · TECHNOLOGIE PRODUKCJI · "));
    TxfmLista::AfterCreate();
}

void TfmTpr2Lst::DodajWarunki()
{
    rdMain->FilterConditions.insert({QStringLiteral("KOMPLETACJA"), rte::Rowne(rte::kZero)});
    TxfmLista::DodajWarunki();
}

void TfmTpr2Lst::BeforeShow()
{
    TxfmLista::BeforeShow();
    tvMainFocusedRecordChanged();
}

void TfmTpr2Lst::RamkiZalezne()
{
    rte::ListaNaStronie(*this, tsEtapy, "MI_TOP", "MI_TOP",
                        {{QStringLiteral("_@FK_FIELD"), rte::kFkTpr},
                         {QStringLiteral("_@DRAGDROPID"), QStringLiteral("DRAG_PRZYDZIELENIE_TOP")}});
    if (!LogCommon::Uprawnienie(QStringLiteral("UPR_PRD_RCP"), QStringLiteral("UPRAWNIENIA_MODULY"))) {
        pcDetails->removeTab(pcDetails->indexOf(tsReceptury));
        tsReceptury->hide();
        return;
    }
    rte::ListaNaStronie(*this, tsReceptury, "MI_RCP", "MI_RCP",
                        {{QStringLiteral("_@FK_FIELD"), rte::kFkTpr},
                         {rte::kFkTpr, QString::number(BiezaceId())},
                         {QStringLiteral("TWORZENIE_RECEPTURY_BEZ_PRODUKTU"), rte::kJeden}});
}

void TfmTpr2Lst::wczytajSzczegoly(const QString &warunek)
{
    m_szczegoly.clear();
    if (AppDM && AppDM->DbT)
        AppDM->DbT->SelRecordSet(QStringLiteral("SELECT * FROM V_TECHNOLOGIE_OPERACJE WHERE ") + warunek, &m_szczegoly,
                                 false);
    const TvynRecord pusty;
    const TvynRecord &wiersz = m_szczegoly.empty() ? pusty : m_szczegoly.front();
    for (std::size_t i = 0; i < m_polaSzczegolow.size(); ++i) {
        const QString wartosc = AppLog::vynValue(&wiersz, QLatin1String(kSzczegoly[i].kolumna));
        if (auto *flaga = qobject_cast<QCheckBox *>(m_polaSzczegolow[i]))
            flaga->setChecked(wartosc == rte::kJeden);
        else if (auto *tekst = qobject_cast<QLineEdit *>(m_polaSzczegolow[i]))
            tekst->setText(wartosc);
    }
}

// Read-only, hidden: nothing shows it (the rows stay current for whoever reads them).
void TfmTpr2Lst::zbudujSzczegoly()
{
    grSzczegoly = new QGroupBox(QStringLiteral("Szczegóły"), tsWizualizacja);
    grSzczegoly->setObjectName(QStringLiteral("grSzczegoly"));
    auto *uklad = new QFormLayout(grSzczegoly);
    for (const PoleSzczegolow &p : kSzczegoly) {
        QWidget *pole = nullptr;
        if (p.flaga) {
            auto *flaga = new QCheckBox(QString::fromUtf8(p.etykieta), grSzczegoly);
            flaga->setEnabled(false);
            uklad->addRow(flaga);
            pole = flaga;
        } else {
            auto *tekst = new QLineEdit(grSzczegoly);
            tekst->setReadOnly(true);
            uklad->addRow(QString::fromUtf8(p.etykieta), tekst);
            pole = tekst;
        }
        pole->setObjectName(QLatin1String(p.kolumna));
        m_polaSzczegolow.push_back(pole);
    }
    tsWizualizacja->layout()->addWidget(grSzczegoly);
    grSzczegoly->hide();
}

void TfmTpr2Lst::tvMainFocusedRecordChanged()
{
    const int id = SaRekordy() ? BiezaceId() : 0;
    wykres->RefreshGant(id);
    wczytajSzczegoly(QStringLiteral("FK_TPR = %1").arg(id));
}

void TfmTpr2Lst::sbKreatorClick()
{
    const int n = IDX("MI_TPR_KRT");
    if (!AppIF->Edits.Exs(n)) {
        FunkcjaNiedostepna(QStringLiteral("[TfmTpr2Lst] kreator technologii"));
        return;
    }
    TAppMapa wartosci, params;
    Refresh(AppIF->Edits.Val(n)(-1, false, rte::kZero, &params, &wartosci, this));
}

bool TfmTpr2Lst::DropAccepted(const QString &sourceId, const QString &targetId)
{
    return targetId == kPrzeciaganieTpr && sourceId == kPrzeciaganieOtc;
}

void TfmTpr2Lst::OnDrop(const QString &sourceId, const QString &ids, const QString &targetRecord)
{
    const int cel = targetRecord.trimmed().toInt();
    if (DragDropId != kPrzeciaganieTpr || cel <= 0 || sourceId != kPrzeciaganieOtc)
        return;
    for (const QString &operacja : ids.split(u',', Qt::SkipEmptyParts))
        dodajEtap(QString::number(cel), operacja.trimmed(), this);
    Refresh(cel);
}

bool TfmTpr2Lst::cxshGantDragOver(const QMimeData *dane, const w::GanttHit &hit)
{
    const w::GridDragPayload *ladunek = w::GridDragPayload::of(dane);
    if (!ladunek || DragDropId != kPrzeciaganieTpr)
        return false;
    const TxfmZrodloPrzeciagania z = ZrodloPrzeciagania(*ladunek, this);
    const bool zDrzewa = z.zDrzewa() && z.zrodlo == kWezelOperacji && z.wezel > 0;
    const bool zListy = z.zListy() && z.zrodlo == kPrzeciaganieOtc;
    if (!zDrzewa && !zListy)
        return false;
    DragIds = z.ids;
    if (zListy && hit.atBar())
        wykres->cxshGant->selectEvent(hit.event);
    return true;
}

void TfmTpr2Lst::cxshGantDragDrop(const w::GanttHit &hit)
{
    const QString technologia = QString::number(BiezaceId());
    const int etap = dodajEtap(technologia, DragIds, this);
    if (hit.atBar()) {
        wykres->cxshGant->selectEvent(hit.event);
        const int poprzednik = wykres->EtapBelki(hit.event);
        TLog *linki = AppIF->Logs.Val(IDX("MI_OPW"));
        TAppMapa wartosci,
            params{{QStringLiteral("ID_TOP"), QString::number(etap)},
                   {QStringLiteral("ID_TOP_POPRZEDNIK"), QString::number(poprzednik)}};
        if (poprzednik != 0 && etap > 0 && linki)
            linki->Dodaj(&params, &wartosci, this);
    }
    Refresh(0);
}
