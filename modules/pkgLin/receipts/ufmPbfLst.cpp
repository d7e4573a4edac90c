// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmPbfLst.h"

#include "GridControl.h"
#include "GridSummary.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uLogPbf.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uxfmKolumny.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

using AppLog::vynValue;

namespace {

struct TTryb
{
    const char *podpis;
    QColor kolor;
};

// Modes 1 and 2: the button's caption and colour.
const TTryb kTryby[] = {
    {"Kod\r\nasortymentu", QColor(198, 255, 155)},
    {"Kod\r\nu dostawcy", QColor(255, 128, 0)},
};

QString tekst(const char *t)
{
    return QString::fromUtf8(t);
}

QLabel *etykieta(QWidget *rodzic, QBoxLayout *uklad, const char *nazwa, const char *podpis = "")
{
    auto *l = new QLabel(tekst(podpis), rodzic);
    l->setObjectName(QLatin1String(nazwa));
    uklad->addWidget(l);
    return l;
}

QToolButton *boczny(QWidget *panel, const char *nazwa, const char *podpis, const char *podpowiedz)
{
    auto *b = new QToolButton(panel);
    b->setObjectName(QLatin1String(nazwa));
    b->setText(tekst(podpis));
    b->setToolTip(tekst(podpowiedz));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    if (auto *uklad = qobject_cast<QBoxLayout *>(panel->layout()))
        uklad->addWidget(b);
    return b;
}

bool pytanie(const char *t)
{
    return AppIF && AppIF->Kom(tekst(t), vynKmn::kmnZapytanie) == vynKmn::odpTak;
}

}   // namespace

TfmPbfLst::TfmPbfLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmPbfLst::TfmPbfLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmPbfLst::~TfmPbfLst() = default;

void TfmPbfLst::zbuduj()
{
    setObjectName(QStringLiteral("fmPbfLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {
                     {"LP", 36, true, true, "cxerIloscCalkowita"},
                     {"PRD_KOD", 120},
                     {"PRD_NAZWA", 200, false},
                     {"PRD_KOD_U_DOSTAWCY", 120, false},
                     {"PRD_OPIS", 200, false},
                     {"JM_KOD", 50},
                     {"ILOSC_JM", 80, true, true, "cxerIlosc"},
                     {"TERMIN_WAZNOSCI", 80, false},
                     {"CENA_ZAKUPU_JM", 90, true, true, "cxerCena_Zakupu"},
                     {"SVT_KOD", 50},
                     {"RABAT", 60, false, true, "cxerKwota"},
                     {"CENA_WALUTA_RABAT", 90, false, true, "cxerKwota"},
                     {"WN_WALUTA", 90, true, true, "cxerKwota"},
                     {"WV", 90, true, true, "cxerKwota"},
                     {"WB", 90, true, true, "cxerKwota"},
                     {"JM_BAZOWA_KOD", 50, false},
                     {"ILOSC", 80, false, true, "cxerIlosc"},
                     {"CENA_ZAKUPU", 90, false, true, "cxerCena_Zakupu"},
                     {"ID", 60, false, false},
                 });
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("LP")), Qt::AscendingOrder}});
    using vyn::widgets::SummaryKind;
    const QString kwota = QStringLiteral("# ##0.00");
    const std::vector<vyn::widgets::SummaryItem> sumy = {
        {QStringLiteral("tvMainPRD_KOD"), SummaryKind::Count, QStringLiteral("# ##0 pozycji"), QString()},
        {QStringLiteral("tvMainWN_WALUTA"), SummaryKind::Sum, kwota, QString()},
        {QStringLiteral("tvMainWV"), SummaryKind::Sum, kwota, QString()},
        {QStringLiteral("tvMainWB"), SummaryKind::Sum, kwota, QString()},
    };
    tvMain->setFooterSummaries(sumy);
    tvMain->setGroupSummaries(vyn::widgets::groupSummariesOf(sumy, {vyn::widgets::GroupSummaryPlace::GroupFooter}));
    // The dependent list hides its footer; this one shows its sums.
    tvMain->setFooterVisible(true);
    tvMain->setGroupFooterMode(vyn::widgets::GroupFooterMode::AlwaysVisible);
    sbKlonuj->hide();

    // The document's header above the filter panel.
    paNaglowek = new QWidget(paMain);
    paNaglowek->setObjectName(QStringLiteral("paNaglowek"));
    auto *naglowek = new QHBoxLayout(paNaglowek);
    naglowek->setContentsMargins(6, 2, 6, 2);
    etykieta(paNaglowek, naglowek, "laDokumentOpis", "Dokument ");
    laDokument = etykieta(paNaglowek, naglowek, "laDokument");
    etykieta(paNaglowek, naglowek, "laDataOpis", "z dnia ");
    laData = etykieta(paNaglowek, naglowek, "laData");
    etykieta(paNaglowek, naglowek, "laKontrahentOpis", "Kontrahent ");
    laKontrahent = etykieta(paNaglowek, naglowek, "laKontrahent");
    naglowek->addStretch();
    laDkm_Grupa = etykieta(paNaglowek, naglowek, "laDkm_Grupa");
    laDkm_Grupa->hide();
    meRabat = new QLineEdit(paNaglowek);
    meRabat->setObjectName(QStringLiteral("meRabat"));
    meRabat->hide();
    for (QLabel *l : {laDokument, laData, laKontrahent}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    if (auto *glowny = qobject_cast<QBoxLayout *>(paMain->layout()))
        glowny->insertWidget(glowny->indexOf(paFilters), paNaglowek);

    // The search: mode label and button, the code field.
    paFilters->show();
    laFilter->setText(QStringLiteral("Tryb szukania [F6]"));
    auto *filtry = static_cast<QHBoxLayout *>(paFilters->layout());
    btTrybWyszukiwania = new QPushButton(paFilters);
    btTrybWyszukiwania->setObjectName(QStringLiteral("btTrybWyszukiwania"));
    btTrybWyszukiwania->setFocusPolicy(Qt::NoFocus);
    btTrybWyszukiwania->setMinimumSize(110, 36);
    filtry->addWidget(btTrybWyszukiwania);
    edKod = new QLineEdit(paFilters);
    edKod->setObjectName(QStringLiteral("edKod"));
    edKod->installEventFilter(this);
    filtry->addWidget(edKod, 1);
    connect(btTrybWyszukiwania, &QPushButton::clicked, this, [this] { btTrybWyszukiwaniaClick(); });

    // The import buttons beside the code field: the right-hand panel is too narrow for their captions.
    sbImportujProdukty =
        boczny(paFilters, "sbImportujProdukty", "Importuj", "Importuj specyfikację z pliku zewnętrznego");
    sbUsunZaimportowane =
        boczny(paFilters, "sbUsunZaimportowane", "Usuń zaimportowane produkty", "Wyczyść listę importu");
    connect(sbImportujProdukty, &QToolButton::clicked, this, [this] { sbImportujProduktyClick(); });
    connect(sbUsunZaimportowane, &QToolButton::clicked, this, [this] { sbUsunZaimportowaneClick(); });

    miZmien_Tryb_Wyszukiwania = new QAction(QStringLiteral("Zmień tryb wyszukiwania asortymentu"), this);
    miZmien_Tryb_Wyszukiwania->setObjectName(QStringLiteral("miZmien_Tryb_Wyszukiwania"));
    miZmien_Tryb_Wyszukiwania->setShortcut(QKeySequence(Qt::Key_F6));
    miZmien_Tryb_Wyszukiwania->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(miZmien_Tryb_Wyszukiwania);
    if (pmRamka)
        pmRamka->addAction(miZmien_Tryb_Wyszukiwania);
    connect(miZmien_Tryb_Wyszukiwania, &QAction::triggered, this, [this] { miZmien_Tryb_WyszukiwaniaClick(); });
    if (miEdytujRekord)
        miEdytujRekord->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
}

void TfmPbfLst::AfterCreate()
{
    if (parametr(QStringLiteral("_@TITLE")).isEmpty())
        SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · SPECYFIKACJA DOKUMENTU · "));
    WczytajOpisy();
    // A mode of 0 or less starts in mode 1.
    m_tryb = std::max(parametrInt(QStringLiteral("TRYB_WYSZUKIWANIA"), 1), 1);
    TxfmListaZalezna::AfterCreate();
}

void TfmPbfLst::OnShow()
{
    ZmienTrybWyszukiwania(m_tryb);
    TxfmListaZalezna::OnShow();
}

void TfmPbfLst::DodajWarunki()
{
    if (parametrInt(QStringLiteral("ILOSC_ZEROWA"), 0) == 0)
        rdMain->FilterConditions.insert(
            {QStringLiteral("ILOSC"),
             TvynDbWhereConditions(vynSqlGlobal::woGreater, QStringLiteral("0"), QString(), false, false)});
    TxfmListaZalezna::DodajWarunki();
}

void TfmPbfLst::WczytajOpisy()
{
    TvynRecord dokument;
    if (TvynView *dew = AppIF->Views.Val(IDX("MI_DEW")))
        dew->SelectRecordPk(&dokument, QString::number(parametr(QStringLiteral("_@FK_VALUE")).toInt()), true);
    laDokument->setText(vynValue(&dokument, QStringLiteral("KOD")));
    laData->setText(vynValue(&dokument, QStringLiteral("DATA_WYSTAWIENIA")));
    laDkm_Grupa->setText(vynValue(&dokument, QStringLiteral("DKM_GRUPA")));
    TvynRecord kontrahent;
    if (TvynTable *knt = AppIF->Tables.Val(IDX("MI_KNT")))
        knt->SelectRecordPk(&kontrahent, QString::number(vynValue(&dokument, QStringLiteral("FK_KNT")).toInt()), true);
    laKontrahent->setText(vynValue(&kontrahent, QStringLiteral("KOD")));
    meRabat->setText(vynValue(&kontrahent, QStringLiteral("RABAT")));
}

void TfmPbfLst::ZmienTrybWyszukiwania(int tryb)
{
    if (paFilters->isHidden())
        return;
    m_tryb = tryb > iNAJWYZSZY_TRYB || tryb < 1 ? 1 : tryb;
    const TTryb &t = kTryby[m_tryb - 1];
    btTrybWyszukiwania->setText(tekst(t.podpis).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    const QString kolor = t.kolor.name();
    btTrybWyszukiwania->setStyleSheet(QStringLiteral("QPushButton, QPushButton:hover, QPushButton:pressed "
                                                     "{ background-color: %1; }")
                                          .arg(kolor));
    fokusKodu();
}

void TfmPbfLst::ZmienTrybWyszukiwania()
{
    ZmienTrybWyszukiwania(m_tryb + 1);
}

void TfmPbfLst::fokusKodu()
{
    if (edKod->isEnabled() && edKod->isVisible())
        edKod->setFocus();
    else
        tvMain->setFocus();
}

void TfmPbfLst::btTrybWyszukiwaniaClick()
{
    ZmienTrybWyszukiwania();
}

void TfmPbfLst::miZmien_Tryb_WyszukiwaniaClick()
{
    ZmienTrybWyszukiwania();
}

bool TfmPbfLst::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edKod && event->type() == QEvent::KeyPress) {
        const int klawisz = static_cast<QKeyEvent *>(event)->key();
        if (klawisz == Qt::Key_Up || klawisz == Qt::Key_Down) {
            tvMain->setFocus();
            return true;
        }
    }
    return TxfmListaZalezna::eventFilter(watched, event);
}

int TfmPbfLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    TAppMapa wlasneWartosci;
    TAppMapa wlasneParametry;
    TAppMapa &w = values ? *values : wlasneWartosci;
    TAppMapa &p = params ? *params : wlasneParametry;
    const bool kodWidoczny = edKod->isEnabled() && edKod->isVisible();
    if (AppData->Val(1, QStringLiteral("PRZYJECIE_BEZ_LISTY_ASORTYMENTU")).toInt() != 0
        && laDkm_Grupa->text() == QLatin1String("0")) {
        if (kodWidoczny)
            edKod->setFocus();
        if (edKod->text().isEmpty()) {
            const QString podpis = btTrybWyszukiwania->text().replace(u'\n', u' ');
            AppIF->Kom(QStringLiteral("Wprowadź ") + podpis + QStringLiteral("."), vynKmn::kmnInformacja);
            return 0;
        }
    }
    const bool zKodu = edKod->hasFocus() && !edKod->text().isEmpty();
    if (zKodu) {
        p[QStringLiteral("TRYB_WYSZUKIWANIA")] = QString::number(m_tryb);
        p[QStringLiteral("KOD_WYSZUKIWANY")] = edKod->text();
    }
    p[QStringLiteral("_@XFRLISTA_DODAJ")] = QString::number(IDX("MI_PBF"));
    w[QStringLiteral("FK_DEW")] = parametr(QStringLiteral("_@FK_VALUE"));
    w[QStringLiteral("RABAT")] = meRabat->text();
    if (parametr(QStringLiteral("MAGAZYN_CZESCI_UR")) == QLatin1String("1"))
        p[QStringLiteral("MAGAZYN_CZESCI_UR")] = QStringLiteral("1");
    const bool kodMialFokus = edKod->hasFocus();
    const int wynik = LogicObject ? LogicObject->Dodaj(&p, &w, this) : 0;
    if (kodMialFokus && kodWidoczny) {
        edKod->clear();
        edKod->setFocus();
    } else {
        tvMain->setFocus();
    }
    return wynik;
}

int TfmPbfLst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    TAppMapa wlasneWartosci;
    TAppMapa wlasneParametry;
    TAppMapa &w = values ? *values : wlasneWartosci;
    TAppMapa &p = params ? *params : wlasneParametry;
    const int id = BiezaceId();
    QString produkt;
    if (TvynTable *linie = AppIF->Tables.Val(IDX("MI_PBF")); linie && id > 0)
        linie->SelectFieldPk(produkt, QStringLiteral("FK_PRD"), QString::number(id));
    w[QStringLiteral("FK_PRD")] = produkt;
    p[QStringLiteral("RD_DKM_GRUPA")] = laDkm_Grupa->text();
    return LogicObject ? LogicObject->Edytuj(id, &p, &w, this) : 0;
}

bool TfmPbfLst::Potwierdz()
{
    if (edKod->hasFocus()) {
        AddRecord();
        return false;
    }
    if (SaRekordy())
        return true;
    return pytanie("Czy na pewno zapisać pusty dokument ?");
}

bool TfmPbfLst::Anuluj()
{
    return pytanie("Czy na pewno anulować wszystkie zmiany ?");
}

int TfmPbfLst::ExecCmd(const QString &command, TAppMapa *values)
{
    if (command == QLatin1String("get_dew")) {
        if (values) {
            (*values)[QStringLiteral("FK_DEW")] = parametr(QStringLiteral("_@FK_VALUE"));
            (*values)[QStringLiteral("RABAT")] = meRabat->text();
            (*values)[QStringLiteral("RD_DKM_GRUPA")] = laDkm_Grupa->text();
        }
        return 1;
    }
    AppIF->Kom(QStringLiteral("Odwołanie do niestniejącej komendy ") + command + QStringLiteral("."), vynKmn::kmnBlad);
    return 0;
}

void TfmPbfLst::sbImportujProduktyClick()
{
    TAppMapa params{{QStringLiteral("_FK_DEW"), parametr(QStringLiteral("_@FK_VALUE"))}};
    if (LogicObject)
        LogicObject->Operacja(LogPbf::sImportujProdukty, &params, this, 0, nullptr);
    Refresh(BiezaceId());
}

void TfmPbfLst::sbUsunZaimportowaneClick()
{
    TAppMapa params;
    if (LogicObject)
        LogicObject->Operacja(LogPbf::sUsunZaimportowaneProdukty, &params, this, 0, nullptr);
}
