// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmPbfLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uLinPomoc.h"
#include "uLogPbf.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uxfmKolumny.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using AppLog::vynValue;

namespace {

// Modes 1 and 2: the button's caption and colour.
const TfmLinieLst::TTryb kTryby[] = {
    {"Kod\r\nasortymentu", QColor(198, 255, 155)},
    {"Kod\r\nu dostawcy", QColor(255, 128, 0)},
};

// Appends the button to the panel's box layout. With any other kind of layout, or none, the button
// still belongs to the panel but nothing positions it. The texts go through fromUtf8 because the
// captions and hints contain Polish letters.
QToolButton *boczny(QWidget *panel, const char *nazwa, const char *podpis, const char *podpowiedz)
{
    auto *b = new QToolButton(panel);
    b->setObjectName(QLatin1String(nazwa));
    b->setText(QString::fromUtf8(podpis));
    b->setToolTip(QString::fromUtf8(podpowiedz));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    if (auto *uklad = qobject_cast<QBoxLayout *>(panel->layout()))
        uklad->addWidget(b);
    return b;
}

}   // namespace

// Both constructors end in zbuduj(), so either way of opening the list gives the same columns,
// labels and buttons. No document data is read here; AfterCreate() does that.
TfmPbfLst::TfmPbfLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TfmLinieLst(logIndex, sqlIndex, params, owner, kTryby)
{
    zbuduj();
}

// The two maps are moved into the base class, so the body must not read params or objects
// afterwards.
TfmPbfLst::TfmPbfLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmLinieLst(std::move(params), std::move(objects), owner, kTryby)
{
    zbuduj();
}

TfmPbfLst::~TfmPbfLst() = default;

// Creates the widgets that the other methods use without a null check, such as laDkm_Grupa and
// meRabat, so it has to run before any of them.
void TfmPbfLst::zbuduj()
{
    setObjectName(QStringLiteral("fmPbfLst"));
    DodajKolumny(*this,
                 {
                     {"LP", 36, true, true, "cxerIloscCalkowita"},
                     {"PRD_KOD", 120},
                     {"PRD_NAZWA", 200, false},
                     {"PRD_KOD_U_DOSTAWCY", 120, false},
                     {"PRD_OPIS", 200, false},
                     {"JM_KOD", 50},
                     {"ILOSC_JM", 80, true, true, "cxerIlosc", "0.0000"},
                     {"TERMIN_WAZNOSCI", 80, false},
                     {"CENA_ZAKUPU_JM", 90, true, true, "cxerCena_Zakupu", "# ##0.00"},
                     {"SVT_KOD", 50},
                     {"RABAT", 60, false, true, "cxerKwota"},
                     {"CENA_WALUTA_RABAT", 90, false, true, "cxerKwota"},
                     {"WN_WALUTA", 90, true, true, "cxerKwota"},
                     {"WV", 90, true, true, "cxerKwota"},
                     {"WB", 90, true, true, "cxerKwota"},
                     {"JM_BAZOWA_KOD", 50, false},
                     {"ILOSC", 80, false, true, "cxerIlosc", "0.0000"},
                     {"CENA_ZAKUPU", 90, false, true, "cxerCena_Zakupu"},
                     {"ID", 60, false, false},
                 });
    // The sort column and the summed columns are found by field name, so these names must match
    // entries in the column table above.
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("LP")), Qt::AscendingOrder}});
    UstawSumy("PRD_KOD", {"WN_WALUTA", "WV", "WB"});

    paNaglowek->setObjectName(QStringLiteral("paNaglowek"));
    Etykieta("laDokumentOpis", "Dokument ");
    laDokument = Etykieta("laDokument", "", true);
    Etykieta("laDataOpis", "z dnia ");
    laData = Etykieta("laData", "", true);
    Etykieta("laKontrahentOpis", "Kontrahent ");
    laKontrahent = Etykieta("laKontrahent", "", true);
    UkladNaglowka()->addStretch();
    // The hidden label stores the document's group: WczytajOpisy() writes it, and DodajRekord(),
    // EdytujRekord() and ExecCmd() read it back as text.
    laDkm_Grupa = Etykieta("laDkm_Grupa");
    laDkm_Grupa->hide();
    // Also a store, never shown: it carries the contractor's discount from WczytajOpisy() to new
    // lines and to "get_dew".
    meRabat = new QLineEdit(paNaglowek);
    meRabat->setObjectName(QStringLiteral("meRabat"));
    meRabat->hide();

    // The import buttons beside the code field: the right-hand panel is too narrow for their captions.
    sbImportujProdukty =
        boczny(paFilters, "sbImportujProdukty", "Importuj", "Importuj specyfikację z pliku zewnętrznego");
    sbUsunZaimportowane =
        boczny(paFilters, "sbUsunZaimportowane", "Usuń zaimportowane produkty", "Wyczyść listę importu");
    connect(sbImportujProdukty, &QToolButton::clicked, this, [this] { sbImportujProduktyClick(); });
    connect(sbUsunZaimportowane, &QToolButton::clicked, this, [this] { sbUsunZaimportowaneClick(); });
    // Ctrl+Return leaves plain Enter to the code field, where it adds a line.
    if (miEdytujRekord)
        miEdytujRekord->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
}

// The title, the header texts and the search mode are all in place before the base class takes its
// own step.
void TfmPbfLst::AfterCreate()
{
    // Only a default: a title passed by the caller is kept.
    if (parametr(QStringLiteral("_@TITLE")).isEmpty())
        SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · SPECYFIKACJA DOKUMENTU · "));
    WczytajOpisy();
    // A mode of 0 or less starts in mode 1.
    UstawTrybPoczatkowy(std::max(parametrInt(QStringLiteral("TRYB_WYSZUKIWANIA"), 1), 1));
    TxfmListaZalezna::AfterCreate();
}

void TfmPbfLst::DodajWarunki()
{
    // A missing parameter counts as 0, which adds the condition ILOSC > 0 and hides zeroed lines.
    // Any other number leaves the condition out, so they show.
    if (parametrInt(QStringLiteral("ILOSC_ZEROWA"), 0) == 0)
        rdMain->FilterConditions.insert(
            {QStringLiteral("ILOSC"),
             TvynDbWhereConditions(vynSqlGlobal::woGreater, QStringLiteral("0"), QString(), false, false)});
    TxfmListaZalezna::DodajWarunki();
}

// Works in two steps: the document is found by the key in "_@FK_VALUE", then the contractor by
// that document's FK_KNT. If a view or table is not there, its record stays empty and the fields
// are filled from the empty record.
void TfmPbfLst::WczytajOpisy()
{
    TvynRecord dokument;
    // Going through toInt() makes the key numeric: an empty or non-numeric parameter becomes "0".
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

// Collects the document's context for a new line and leaves the adding to LogicObject. Returns its
// result, or 0 when there is no logic object or the code field was required and empty.
int TfmPbfLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    TAppMapa wlasneWartosci;
    TAppMapa wlasneParametry;
    // Either map may be null; a local one then takes its place, so the writes below need no
    // checks.
    TAppMapa &w = values ? *values : wlasneWartosci;
    TAppMapa &p = params ? *params : wlasneParametry;
    const bool kodWidoczny = KodDostepny();
    // With this user setting on and a document of group "0", a line needs a code. The focus goes
    // to the code field first, so that a code typed earlier also passes the focus test below; an
    // empty field ends in a message and 0.
    if (AppData->Val(mapy::kUzytkownik, QStringLiteral("PRZYJECIE_BEZ_LISTY_ASORTYMENTU")).toInt() != 0
        && laDkm_Grupa->text() == QLatin1String("0")) {
        if (kodWidoczny)
            edKod->setFocus();
        if (edKod->text().isEmpty()) {
            AppIF->Kom(QStringLiteral("Wprowadź ") + PodpisTrybu() + QStringLiteral("."), vynKmn::kmnInformacja);
            return 0;
        }
    }
    // The code counts only while its field has the focus. Text left there while the user works in
    // the grid does not start a search.
    const bool zKodu = edKod->hasFocus() && !edKod->text().isEmpty();
    if (zKodu) {
        p[QStringLiteral("TRYB_WYSZUKIWANIA")] = QString::number(TrybWyszukiwania());
        p[QStringLiteral("KOD_WYSZUKIWANY")] = edKod->text();
    }
    p[QStringLiteral("_@XFRLISTA_DODAJ")] = QString::number(IDX("MI_PBF"));
    w[QStringLiteral("FK_DEW")] = parametr(QStringLiteral("_@FK_VALUE"));
    w[QStringLiteral("RABAT")] = meRabat->text();
    if (parametr(QStringLiteral("MAGAZYN_CZESCI_UR")) == QLatin1String("1"))
        p[QStringLiteral("MAGAZYN_CZESCI_UR")] = QStringLiteral("1");
    // Taken before the call, because the focus may be elsewhere once Dodaj returns. If the user
    // came from the code field, it is emptied and focused for the next code, whatever the result;
    // otherwise the grid gets the focus.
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

// Edits the current row, adding the product looked up from the line and the document's group. Null
// maps are replaced as in DodajRekord().
int TfmPbfLst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    TAppMapa wlasneWartosci;
    TAppMapa wlasneParametry;
    TAppMapa &w = values ? *values : wlasneWartosci;
    TAppMapa &p = params ? *params : wlasneParametry;
    const int id = BiezaceId();
    w[QStringLiteral("FK_PRD")] = lin::produktLiniiPrzyjecia(id);
    p[QStringLiteral("RD_DKM_GRUPA")] = laDkm_Grupa->text();
    return LogicObject ? LogicObject->Edytuj(id, &p, &w, this) : 0;
}

// With the focus in the code field, confirming adds a line and returns false. Otherwise a list
// with lines is accepted at once, and an empty one only after the user agrees.
bool TfmPbfLst::Potwierdz()
{
    if (edKod->hasFocus()) {
        AddRecord();
        return false;
    }
    if (SaRekordy())
        return true;
    return Pytanie("Czy na pewno zapisać pusty dokument?");
}

int TfmPbfLst::ExecCmd(const QString &command, TAppMapa *values)
{
    if (command == QLatin1String("get_dew")) {
        // With a null map the command still counts as known and returns 1; nothing is written.
        if (values) {
            (*values)[QStringLiteral("FK_DEW")] = parametr(QStringLiteral("_@FK_VALUE"));
            (*values)[QStringLiteral("RABAT")] = meRabat->text();
            (*values)[QStringLiteral("RD_DKM_GRUPA")] = laDkm_Grupa->text();
        }
        return 1;
    }
    return NieznanaKomenda(command);
}

void TfmPbfLst::sbImportujProduktyClick()
{
    TAppMapa params{{QStringLiteral("_FK_DEW"), parametr(QStringLiteral("_@FK_VALUE"))}};
    if (LogicObject)
        LogicObject->Operacja(LogPbf::sImportujProdukty, &params, this, 0, nullptr);
    // Reloads the list so that imported lines appear, passing the id of the current row.
    Refresh(BiezaceId());
}

void TfmPbfLst::sbUsunZaimportowaneClick()
{
    TAppMapa params;
    if (LogicObject)
        LogicObject->Operacja(LogPbf::sUsunZaimportowaneProdukty, &params, this, 0, nullptr);
}
