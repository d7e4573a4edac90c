// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrKartaPrdPrn.h"

#include "DataSet.h"
#include "FbQuery.h"
#include "uMfgWydruki.h"
#include "uxfrWydrukPomoc.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"
#include "uxfrDaneRaportu.h"

namespace {

// Column names of the main query's rows, turned by mfg::AliasyWydruku into the alias text of
// dsNumerySeryjne. They are plain strings, so a misspelt name still compiles. FK_ZPRPZ is both a
// listed column and the parameter that leads to the batch; ID, which the consumption and transport
// queries bind from the same row, is not listed.
const std::initializer_list<const char *> kNumery = {"NUMER_SERYJNY",
                                                     "NUMER_KOMPLETU",
                                                     "KOMPLET_LP",
                                                     "KOMPLET_ZNAK",
                                                     "UWAGI_DO_PRODUKCJI",
                                                     "DEW_KOD",
                                                     "DEW_SERIA",
                                                     "DEW_DATA_WYSTAWIENIA",
                                                     "DEW_DOKUMENT_KOD",
                                                     "TERMIN_REALIZACJI",
                                                     "TYDZIEN_PRODUKCYJNY",
                                                     "KNT_KOD",
                                                     "KNT_NAZWA",
                                                     "KNT_NAZWA2",
                                                     "KNT_MIASTO",
                                                     "KNT2_KOD",
                                                     "KNT2_NAZWA",
                                                     "KNT2_NAZWA2",
                                                     "KNT2_MIASTO",
                                                     "PRD_KOD",
                                                     "PRD_NAZWA",
                                                     "PRD_OPIS",
                                                     "TRASA",
                                                     "KNT_KODP",
                                                     "KNT_ULICA",
                                                     "KNT_NIP_KRAJ",
                                                     "KNT_NIP",
                                                     "KNT2_KODP",
                                                     "KNT2_ULICA",
                                                     "KNT2_NIP_KRAJ",
                                                     "KNT2_NIP",
                                                     "ILOSC",
                                                     "ILOSC_ZAMOWIONA",
                                                     "LPREW_KOD",
                                                     "LPREW_NUMER_WEWNETRZNY",
                                                     "JM",
                                                     "RCP_KOD",
                                                     "FK_ZPRPZ",
                                                     "ADR_NAZWA",
                                                     "ADR_NAZWA2",
                                                     "ADR_KOD_POCZTOWY",
                                                     "ADR_MIASTO",
                                                     "ADR_ADRES",
                                                     "ADR_KRAJ",
                                                     "ADR_TEL",
                                                     "ADR_UWAGI"};
// Columns for the batch, read with select * from V_ZLECENIE_PRODUKCYJNE_POZYCJE. Several names,
// such as DEW_KOD, ILOSC and RCP_KOD, also stand in kNumery; they belong to different data sets,
// so a change in one list leaves the other as it is.
const std::initializer_list<const char *> kZlecenia = {"DATA_ROZPOCZECIA",
                                                       "DATA_ZAKONCZENIA",
                                                       "ZPR_PLANOWANA_DATA_ROZPOCZECIA",
                                                       "ZPR_PLANOWANA_DATA_ZAKONCZENIA",
                                                       "DATA_WYSTAWIENIA",
                                                       "KOD",
                                                       "SERIA",
                                                       "NUMER_WEWNETRZNY",
                                                       "STATUS",
                                                       "DEW_KOD",
                                                       "DEW_NUMER_ZAMOWIENIA",
                                                       "TYDZIEN_PRODUKCYJNY",
                                                       "UWAGI",
                                                       "NUMER_KOMPLETU",
                                                       "KOMPLET_LP",
                                                       "KOMPLET_ZNAK",
                                                       "UWAGI_DO_PRODUKCJI",
                                                       "TERMIN_REALIZACJI",
                                                       "ILOSC",
                                                       "POSTEP_PRODUKCJI",
                                                       "LPREW_KOD",
                                                       "LPREW_NUMER_WEWNETRZNY",
                                                       "ZPR_UWAGI",
                                                       "ILOSC_ETAPOW",
                                                       "JM",
                                                       "KPR1_KOD",
                                                       "KPR2_KOD",
                                                       "KPR3_KOD",
                                                       "KPR4_KOD",
                                                       "KPR5_KOD",
                                                       "KPR6_KOD",
                                                       "KPR7_KOD",
                                                       "KPR8_KOD",
                                                       "KPR9_KOD",
                                                       "KPR10_KOD",
                                                       "RCP_KOD",
                                                       "NUMER_PARTII",
                                                       "ILOSC_WYPRODUKOWANA"};
// Columns for the batch's stages. LP is also what iqEtapy sorts by, so the row order comes from
// the query and not from this list.
const std::initializer_list<const char *> kEtapy = {
    "FK_ZPRPZ",         "OTC_KOD", "EPR_KOD", "EPR_NOTATKA",   "STATUS_TEXT", "DATA_ROZPOCZECIA",
    "DATA_ZAKONCZENIA", "GPC_KOD", "GPD_KOD", "MSZ_KOD",       "MSZ_NAZWA",   "ILOSC_ZAKONCZONA",
    "POSTEP_ETAPU",     "LP",      "STATUS",  "NUMER_OPERACJI"};
// Columns for the raw materials consumed. FK_DPZ is the key iqPartie binds to find the warehouse
// batch of the current consumption row.
const std::initializer_list<const char *> kZuzycie = {
    "FK_NSR",          "ILOSC_RECEPTURA", "ILOSC_ZUZYTA",         "PRZEZNACZENIE", "PRD_KOD",
    "PRD_NAZWA",       "ILOSC_ROZNICA",   "ILOSC_ZMIANA",         "STATUS",        "UWAGI",
    "WARTOSC_SUROWCA", "PRD_JM",          "ZAREZERWOWANE_PARTIE", "FK_DPZ"};
// Columns for the transport rows of V_LPP_LPE. This is the one list handed to mfg::AliasyWydruku
// with false as second argument.
const std::initializer_list<const char *> kTransport = {
    "FK_NSR",          "ID",           "DATA_WYSTAWIENIA",       "NUMER",  "SERIA",        "KOD",
    "DATA_WYJAZDU",    "DATA_POWROTU", "PLANOWANA_DATA_POWROTU", "STATUS", "UWAGI_WYJAZD", "UWAGI_POWROT",
    "NUMER_WEWNETRZNY"};
// Columns for the warehouse batch, read from V_PRT_DEW by its ID. They describe the row that the
// FK_DPZ of one consumed material points to.
const std::initializer_list<const char *> kPartie = {"STATUS",
                                                     "NUMER_PARTII",
                                                     "DEW_KOD",
                                                     "DEW_DATA_WYSTAWIENIA",
                                                     "DEW_DATA_EWIDENCJI",
                                                     "KNT_KOD",
                                                     "KNT_NAZWA",
                                                     "CENA",
                                                     "WARTOSC",
                                                     "JM_KOD",
                                                     "TERMIN_WAZNOSCI",
                                                     "WLT_KOD",
                                                     "ILOSC",
                                                     "DEW_SRC_KOD",
                                                     "DEW_SRC_DATA_WYSTAWIENIA",
                                                     "DEW_SRC_DATA_EWIDENCJI",
                                                     "KNT_SRC_KOD",
                                                     "KNT_SRC_NAZWA"};

// Opens a detail query afresh. A failure does not stop the print: it leaves a warning with the
// query's name and error text, and the caller goes on to the next query.
void otworz(vyn::fb::FbQuery &q)
{
    // Closed first, so that the query runs again with the parameter values of the present master
    // row instead of keeping the rows of an earlier preparation.
    q.close();
    // The open stands left of the &&, so it runs even when IF is null; only the warning is then
    // left out.
    if (!q.open() && IF)
        IF->Log->Warning(q.objectName() + QStringLiteral(": ") + q.errorText());
}

}   // namespace

// Builds the chain of queries first and the report's data sets on top of them, since each data set
// takes the pointer of a finished query. For a serial number with ID 12 and FK_ZPRPZ 5, the batch
// is read by ID = 5, the stages by FK_ZPRPZ = 5, the consumption by FK_NSR = 12 and FK_ZSR_ZPRPZ =
// 5, and the transport by FK_NSR = 12. A consumed row with FK_DPZ 9 then leads to the warehouse
// batch with ID = 9.
TfrKartaPrdPrn::TfrKartaPrdPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner,
                               TAppMapa *parametry, TAppMapa *zmienne)
    : TxfrFRWydrukBazowyPrn(idRekordu, identyfikator, tytul, owner, parametry, zmienne)
{
    // Also the name by which the object can be looked up in Qt's object tree.
    setObjectName(QStringLiteral("frKartaPrdPrn"));
    // try_emplace writes only when the key is absent, so a template group named by the caller
    // stays in force.
    Parametry->try_emplace(QStringLiteral("_@WSC_GRUPA"), QStringLiteral("41"));
    // Makes the main query the master of the next four queries: their parameters are named after
    // columns of its row.
    m_numery = std::make_unique<vyn::rtl::DataSource>(iqMain);
    // A parameter name must match a column of the master exactly; here :FK_ZPRPZ is taken from the
    // serial number's row.
    iqZlecenia =
        ZapytanieSzczegolow("iqZlecenia", m_numery.get(),
                            QStringLiteral("select * from V_ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = :FK_ZPRPZ"));
    iqEtapy =
        ZapytanieSzczegolow("iqEtapy", m_numery.get(),
                            QStringLiteral("select * from V_ETAPY_PRODUKCJI WHERE FK_ZPRPZ = :FK_ZPRPZ ORDER BY LP"));
    // Both conditions are needed: the first keeps to this serial number, the second to the
    // consumption booked for its batch.
    iqZuzycie = ZapytanieSzczegolow(
        "iqZuzycie", m_numery.get(),
        QStringLiteral("select * from V_ZUZYCIE_SUROWCOW WHERE FK_NSR = :ID AND FK_ZSR_ZPRPZ = :FK_ZPRPZ"));
    // Bound by the serial number alone, so the batch plays no part in which transport rows are
    // found.
    iqTransport = ZapytanieSzczegolow("iqTransport", m_numery.get(),
                                      QStringLiteral("select * from V_LPP_LPE WHERE FK_NSR = :ID"));
    // The second master can be made only now, because it wraps the query created just above, and
    // iqPartie below needs it in turn.
    m_zuzycie = std::make_unique<vyn::rtl::DataSource>(iqZuzycie.get());
    iqPartie =
        ZapytanieSzczegolow("iqPartie", m_zuzycie.get(), QStringLiteral("select * from V_PRT_DEW WHERE ID = :FK_DPZ"));

    // Ties one query to one data set. The first name is the object's, the second the one given for
    // the report; a template refers to its data by such names, so renaming them here means
    // changing the templates too.
    const auto zbior = [this](const char *nazwa, const char *raport, vyn::fb::FbQuery *q, const QString &aliasy) {
        auto *ds = new TxfrDaneRaportu(QLatin1String(nazwa), QLatin1String(raport), frxReport1, q, this);
        ds->UstawAliasy(aliasy);
        return ds;
    };
    // With a negative record id the data set gets no query at all, while the other data sets still
    // get theirs. An id of 0 counts as a record and keeps iqMain.
    dsNumerySeryjne =
        zbior("dsNumerySeryjne", "numery_seryjne", IdRekordu < 0 ? nullptr : iqMain, mfg::AliasyWydruku(kNumery));
    dsZleceniaProdukcyjne =
        zbior("dsZleceniaProdukcyjne", "zlecenia_produkcyjne", iqZlecenia.get(), mfg::AliasyWydruku(kZlecenia));
    dsEtapyProdukcji = zbior("dsEtapyProdukcji", "etapy_produkcji", iqEtapy.get(), mfg::AliasyWydruku(kEtapy));
    dsZuzycieSurowcow = zbior("dsZuzycieSurowcow", "zuzycie_surowcow", iqZuzycie.get(), mfg::AliasyWydruku(kZuzycie));
    // The false has to stay with this list: the other sets use the function's default for that
    // argument.
    dsTransport = zbior("dsTransport", "transport", iqTransport.get(), mfg::AliasyWydruku(kTransport, false));
    dsPartie = zbior("dsPartie", "partie", iqPartie.get(), mfg::AliasyWydruku(kPartie));
    ZbiorFirmy(*this);
    // The group's default template is built in as the layout printed without a stored one.
    WczytajUkladWbudowany(QStringLiteral(":/pkgMfg/product_card.xml"));
}

// Defaulted here and not in the header, where DataSource is only declared: unique_ptr needs the
// complete type to delete it. Members go in reverse order of declaration, so iqPartie is destroyed
// first and the two data sources last, after the queries that were given them as masters.
TfrKartaPrdPrn::~TfrKartaPrdPrn() = default;

// Brings the details in line with the main query and only then lets the base class prepare the
// report, so that the base finds them already open.
void TfrKartaPrdPrn::BeforePreview()
{
    // Without an open main query there is no row to take parameters from, so the details are left
    // as they are and only the base step runs.
    if (iqMain->isActive()) {
        for (vyn::fb::FbQuery *q : {iqZlecenia.get(), iqEtapy.get(), iqZuzycie.get(), iqTransport.get()})
            otworz(*q);
        // Opened last and on its own, because its FK_DPZ comes from the current row of iqZuzycie,
        // which the loop has just opened.
        otworz(*iqPartie);
    }
    TxfrFRWydrukBazowyPrn::BeforePreview();
}

#include "moc_ufrKartaPrdPrn.cpp"
