// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmRbfLst.h"

#include "Convert.h"
#include "EditorTypes.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLinPomoc.h"
#include "uLog.h"
#include "uOczekujaceSloty.h"
#include "uSalSloty.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uxfmKolumny.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

namespace w = vyn::widgets;

// Modes 1 and 2: the button's caption and colour.
const TfmLinieLst::TTryb kTrybyRbfLst[] = {
    {"Kod\r\nasortymentu", QColor(198, 255, 155)},
    {"Numer\r\nseryjny", QColor(196, 217, 255)},
};

// Takes a map by reference for the records read in WczytajOpisy; lin::wartosc, used by the lines'
// logic, takes a pointer.
QString wartosc(const TAppMapa &mapa, const char *klucz)
{
    return AppLog::vynValue(&mapa, QLatin1String(klucz));
}

}   // namespace

// Both constructors build the same controls through zbuduj and differ in how the base receives its
// parameters. Nothing is read from the database here: the document's data is loaded in
// AfterCreate.
TfmRbfLst::TfmRbfLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TfmLinieLst(logIndex, sqlIndex, params, owner, kTrybyRbfLst)
{
    zbuduj();
}

TfmRbfLst::TfmRbfLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmLinieLst(std::move(params), std::move(objects), owner, kTrybyRbfLst)
{
    zbuduj();
}

TfmRbfLst::~TfmRbfLst() = default;

// Creates the columns and the header's controls, without values. The price list and discount
// controls start hidden, and WczytajOpisy shows them once the document turns out to have a price
// list.
void TfmRbfLst::zbuduj()
{
    setObjectName(QStringLiteral("fmRbfLst"));
    DodajKolumny(*this,
                 {
                     {"ID", 60, false, false},
                     {"LP", 36},
                     {"PRD_KOD", 150},
                     {"PRD_NAZWA", 150, false},
                     {"PRD_OPIS", 200, false},
                     {"JM_KOD", 40, false},
                     {"JM_BAZOWA_KOD", 40},
                     {"ILOSC", 80, false, true, "cxerIlosc"},
                     {"ILOSC_JM", 80, true, true, "cxerIlosc"},
                     {"SVT_KOD", 40},
                     {"CENA_WALUTA", 70, false, true, "cxerKwota", "0.00"},
                     {"RABAT", 60, false, true, "cxerKwota"},
                     {"CENA_WALUTA_RABAT", 70, true, true, "cxerKwota", "0.00"},
                     {"CENA_WALUTA_RABAT_BRUTTO", 70, true, true, "cxerKwota"},
                     {"WARTOSC_NETTO", 80, true, true, "cxerKwota", "0.00"},
                     {"WARTOSC_VAT", 80, false, true, "cxerKwota", "0.00"},
                     {"WARTOSC_BRUTTO", 80, true, true, "cxerKwota", "0.00"},
                     {"NUMERY_PARTII", 150},
                 });
    // Lines appear in the order of their number on the document.
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("LP")), Qt::AscendingOrder}});
    UstawSumy("PRD_KOD", {"WARTOSC_NETTO", "WARTOSC_VAT", "WARTOSC_BRUTTO"});

    paNaglowek->setObjectName(QStringLiteral("paInfo"));
    Etykieta("laDokumentOpis", "Dokument ");
    laDokument = Etykieta("laDokument", "", true);
    Etykieta("laKontrahentOpis", "Odbiorca ");
    laKontrahent = Etykieta("laKontrahent", "", true);
    UkladNaglowka()->addStretch();
    laCennik = Etykieta("laCennik", "Cennik ");
    laBrutto = Etykieta("laBrutto", "", true);
    laRabat = Etykieta("laRabat", "Rabat ");
    meRabat = vyn::views::Kalkulator(QStringLiteral("meRabat"), "cxerProcent");
    meRabat->setParent(paNaglowek);
    meRabat->setValue(0);
    meRabat->setFixedWidth(70);
    UkladNaglowka()->addWidget(meRabat);
    laProcent = Etykieta("laProcent", "%");
    sbPrzelicz = new QToolButton(paNaglowek);
    sbPrzelicz->setObjectName(QStringLiteral("sbPrzelicz"));
    sbPrzelicz->setText(QStringLiteral("Przelicz"));
    UkladNaglowka()->addWidget(sbPrzelicz);
    connect(sbPrzelicz, &QToolButton::clicked, this, [this] { sbPrzeliczClick(); });
    for (QWidget *u : std::initializer_list<QWidget *>{laCennik, laBrutto, laRabat, meRabat, laProcent, sbPrzelicz})
        u->hide();
    // A hidden label used as storage: WczytajOpisy writes the document's group into it, and
    // DodajRekord reads it back to decide whether a code is required.
    laDkm_Grupa = Etykieta("laDkm_Grupa");
    laDkm_Grupa->hide();
    // This editor is not shown to the user. It exists because TvynEditId2 needs one to work on,
    // and m_cennik uses it to hold the price list and read its fields.
    edFk_Cnn = vyn::views::Edytor<w::ButtonEdit>(QStringLiteral("edFk_Cnn"), w::EditKind::ButtonEdit);
    edFk_Cnn->setParent(paNaglowek);
    edFk_Cnn->hide();
}

// The order matters: m_cennik and its view must be ready before WczytajOpisy, which sets the price
// list through it, and the base's AfterCreate runs last, when title, descriptions and search mode
// are in place.
void TfmRbfLst::AfterCreate()
{
    if (parametr(QStringLiteral("_@TITLE")).isEmpty())
        SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · SPECYFIKACJA DOKUMENTU · "));
    m_cennik = std::make_unique<TvynEditId2>(edFk_Cnn, QStringLiteral("0"));
    m_cennik->SetView(AppIF->Views.Val(IDX("MI_CNN")), QStringLiteral("KOD"), QString());
    WczytajOpisy();
    // Search by product code (mode 1) is the default when the caller names no mode.
    UstawTrybPoczatkowy(parametrInt(QStringLiteral("TRYB_WYSZUKIWANIA"), 1));
    TxfmListaZalezna::AfterCreate();
}

// LogRbf::Usun leaves a removed line in the table with quantity 0, so without this condition it
// would come back on the next refresh. The base then adds its own conditions.
void TfmRbfLst::DodajWarunki()
{
    // Removed lines (ILOSC 0) never show.
    rdMain->FilterConditions.insert(
        {QStringLiteral("ILOSC"),
         TvynDbWhereConditions(vynSqlGlobal::woGreater, QStringLiteral("0"), QString(), false, false)});
    TxfmListaZalezna::DodajWarunki();
}

void TfmRbfLst::WczytajOpisy()
{
    // _@FK_VALUE is the key of the document whose lines are listed; the same parameter is used for
    // adding, editing and recalculating.
    const TAppMapa dokument = lin::rekord(lin::widok("MI_DEW"), parametr(QStringLiteral("_@FK_VALUE")));
    laDokument->setText(wartosc(dokument, "KOD") + QStringLiteral(" z dn. ") + wartosc(dokument, "DATA_WYSTAWIENIA"));
    laKontrahent->setText(wartosc(dokument, "KNT_KOD"));
    const TAppMapa kontrahent = lin::rekord(lin::tabela("MI_KNT"), wartosc(dokument, "FK_KNT"));
    // The discount field starts with the customer's discount and may be changed before lines are
    // added or recalculated.
    meRabat->setValue(wartosc(kontrahent, "RABAT"));
    // A missing or unreadable key becomes 0, which means no price list: the controls below then
    // stay hidden, and Cennik() reports 0 to the lines' logic.
    m_cennik->ChangeId(wartosc(dokument, "FK_CNN_").toInt());
    if (m_cennik->GetId() > 0) {
        laBrutto->setText(QStringLiteral(" ") + m_cennik->GetValue(QStringLiteral("KOD")) + QStringLiteral(" ( ")
                          + m_cennik->GetValue(QStringLiteral("WLT_KOD")) + u' '
                          + m_cennik->GetValue(QStringLiteral("BRUTTO_")) + QStringLiteral(" )"));
        for (QWidget *u : std::initializer_list<QWidget *>{laBrutto, laCennik, laRabat, laProcent, meRabat, sbPrzelicz})
            u->show();
    }
    laDkm_Grupa->setText(wartosc(dokument, "DKM_GRUPA"));
    if (laDkm_Grupa->text() == QLatin1String("1")) {
        // A sales document with a linked document of kind 1 keeps its lines.
        TAppMapa p;
        TAppMapa wynik;
        // A result below 1 means that no such linked document was found, and the lines may still
        // be added and removed. Otherwise both buttons and the code filters are hidden.
        const bool wolny = TLog::OperacjaObiektu(IDX("MI_SEW"), sloty::sew::kDokumentPowiazany, &p, this,
                                                 wartosc(dokument, "ID").toInt(), &wynik)
            < 1;
        sbDodaj->setVisible(wolny);
        sbUsun->setVisible(wolny);
        paFilters->setVisible(wolny);
    }
}

int TfmRbfLst::Cennik() const
{
    // m_cennik is created in AfterCreate, so a call before that gets 0, the same answer as for a
    // document without a price list.
    return m_cennik ? m_cennik->GetId() : 0;
}

QString TfmRbfLst::CennikBrutto() const
{
    return m_cennik ? m_cennik->GetValue(QStringLiteral("BRUTTO")) : QString();
}

QString TfmRbfLst::tekstRabatu() const
{
    return meRabat->value().toString();
}

// Collects what LogRbf::Dodaj needs from the header and the code field. The values carry the
// document, discount and net or gross setting; the parameters carry the price list and, for a
// typed code, the search mode. Missing maps are replaced by local ones, so the rest need not test
// for null.
int TfmRbfLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    TAppMapa wlasneWartosci;
    TAppMapa wlasneParametry;
    TAppMapa &w = values ? *values : wlasneWartosci;
    TAppMapa &p = params ? *params : wlasneParametry;
    const QString grupa = laDkm_Grupa->text();
    // A user with this setting may not pick from the stock list on documents of group 0 or 1. The
    // cursor goes to the code field, and an empty field ends the add with a message.
    if (AppData->Val(mapy::kUzytkownik, QStringLiteral("SPRZEDAZ_BEZ_LISTY_ASORTYMENTU")).toInt() != 0
        && (grupa == QLatin1String("0") || grupa == QLatin1String("1"))) {
        if (KodDostepny())
            edKod->setFocus();
        if (edKod->text().isEmpty()) {
            AppIF->Kom(QStringLiteral("Wprowadź ") + PodpisTrybu() + QStringLiteral("."), vynKmn::kmnInformacja);
            return 0;
        }
    }
    // Read after the block above, which may have moved the focus into the field. The focus decides
    // between the two ways of adding: text left in the code field is ignored when the user adds
    // from the grid.
    const bool zKodu = edKod->hasFocus();
    if (zKodu && !edKod->text().isEmpty()) {
        // A mode other than 0 sends LogRbf::Dodaj to the search by code. Without these two
        // parameters it counts the mode as 0 and opens the stock list.
        p[QStringLiteral("TRYB_WYSZUKIWANIA")] = QString::number(TrybWyszukiwania());
        p[QStringLiteral("KOD_WYSZUKIWANY")] = edKod->text();
    }
    p[QStringLiteral("FK_CNN")] = QString::number(Cennik());
    p[QStringLiteral("_@XFRLISTA_DODAJ")] = QString::number(IDX("MI_RBF"));
    w[QStringLiteral("FK_DEW")] = parametr(QStringLiteral("_@FK_VALUE"));
    w[QStringLiteral("RABAT")] = tekstRabatu();
    w[QStringLiteral("CENA_BRUTTO")] = CennikBrutto();
    if (parametr(QStringLiteral("MAGAZYN_CZESCI_UR")) == QLatin1String("1"))
        p[QStringLiteral("MAGAZYN_CZESCI_UR")] = QStringLiteral("1");
    if (parametrInt(QStringLiteral("ID_KNT_ODBIORCA"), 0) > 0)
        p[QStringLiteral("ID_KNT_ODBIORCA")] = parametr(QStringLiteral("ID_KNT_ODBIORCA"));
    const int wynik = LogicObject ? LogicObject->Dodaj(&p, &w, this) : 0;
    // After an add by code the field keeps its text selected, so the next typed or scanned code
    // replaces it. Otherwise the focus goes to the grid.
    if (zKodu && KodDostepny()) {
        edKod->setFocus();
        edKod->selectAll();
    } else {
        tvMain->setFocus();
    }
    return wynik;
}

int TfmRbfLst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    TAppMapa wlasneWartosci;
    TAppMapa &w = values ? *values : wlasneWartosci;
    const int id = BiezaceId();
    QString produkt;
    // The product is read from the table by the line's key, not from the grid's row.
    if (TvynTable *linie = lin::tabela("MI_RBF"); linie && id > 0)
        linie->SelectFieldPk(produkt, QStringLiteral("FK_PRD"), QString::number(id));
    w[QStringLiteral("FK_PRD")] = produkt;
    w[QStringLiteral("FK_DEW")] = parametr(QStringLiteral("_@FK_VALUE"));
    return LogicObject ? LogicObject->Edytuj(id, params, &w, this) : 0;
}

// Returns true when the document may be confirmed. In the code field confirming means adding the
// typed product, so the form stays open for the next one.
bool TfmRbfLst::Potwierdz()
{
    if (edKod->hasFocus()) {
        AddRecord();
        return false;
    }
    // The editor can pass the focus to a control inside it, so both the editor and its children
    // are tested. Confirming while the discount is being typed does nothing.
    if (meRabat->hasFocus() || meRabat->isAncestorOf(QApplication::focusWidget()))
        return false;
    if (SaRekordy())
        return true;
    lin::informacja("Nie można zatwierdzić pustego dokumentu.");
    return false;
}

void TfmRbfLst::sbPrzeliczClick()
{
    // The discount changes the document's lines: its edit right first, as the lines' logic asks it.
    const TAppMapa dokument{{QStringLiteral("FK_DEW"), parametr(QStringLiteral("_@FK_VALUE"))}};
    // No line key is given, because the change may cover the whole document; the right is asked
    // for the document in the map.
    if (!LogicObject || LogicObject->Prawo(TLog::Polecenie::Edytuj, QString(), &dokument) <= 0)
        return;
    const float procent = AppLog::vynStrToFloat(tekstRabatu(), 0);
    // The update below goes straight to the table and does not pass LogRbf::SprawdzPoprawnosc, so
    // its limit is repeated here. 100 is already refused, as it would be stored as -100.
    if (procent >= 100) {
        lin::informacja("Wartość procentowa rabatu musi być mniejsza od 100.");
        return;
    }
    TvynTable *linie = lin::tabela("MI_RBF");
    if (!linie)
        return;
    // The sign is turned for storage: 10 typed in the field is written as -10, the form in which
    // the lines' logic checks it.
    TvynRecord rabat{{QStringLiteral("RABAT"), vyn::rtl::FloatToStr(-static_cast<double>(procent))}};
    QString pole;
    const QList<int> wybrane = vyn::views::Klucze(GetSelectedIdList(QStringLiteral("ID")));
    // With nothing selected the discount goes to all lines of the document, otherwise to the
    // selected ones, one update per key.
    if (wybrane.isEmpty()) {
        linie->UpdateWhere(&rabat, pole,
                           QStringLiteral(" WHERE FK_DEW = %1").arg(parametr(QStringLiteral("_@FK_VALUE")).toInt()),
                           false);
    } else {
        for (const int id : wybrane)
            linie->UpdateWhere(&rabat, pole, QStringLiteral(" WHERE ID = %1").arg(id), false);
    }
    // The rows were changed directly in the table, so the list has to be read again to show the
    // new prices.
    Refresh(0);
}

int TfmRbfLst::ExecCmd(const QString &command, TAppMapa *values)
{
    if (command != QLatin1String("get_dew"))
        return NieznanaKomenda(command);
    // Gives another form the same document, discount and net or gross values that DodajRekord
    // passes on. A null map is accepted, and the command still counts as handled.
    if (values) {
        (*values)[QStringLiteral("FK_DEW")] = parametr(QStringLiteral("_@FK_VALUE"));
        (*values)[QStringLiteral("RABAT")] = tekstRabatu();
        (*values)[QStringLiteral("CENA_BRUTTO")] = CennikBrutto();
    }
    return 1;
}
