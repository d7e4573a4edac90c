// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrDokumentBazowyPrn.h"

#include "DataSet.h"
#include "FbQuery.h"
#include "Report.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppWidoki.h"
#include "uvynInterface.h"
#include "uvynKwotaSlownie.h"
#include "uvynRefreshData.h"
#include "uvynSql.h"
#include "uvynSystemLog.h"
#include "uxfrDaneRaportu.h"
#include "uvynView.h"

#include <QStringList>

#include <algorithm>

namespace {

// Prepares the data of a printed document: one main query, four detail queries that follow its
// current row, and report data sets that expose their columns under alias names. The constructor
// creates the detail queries, wraps all of them in data sets and lays out a default design.
// ZwiazSzczegoly can give a query its view and conditions, and an empty SQL text marks a query
// that has nothing to show. Before the preview the variables are computed, the details are opened,
// and then the base class takes over.
struct Zmienna
{
    const char *kategoria;
    const char *nazwa;
};
// Names that budujRaport announces to the report design; the table holds no values. kwotySlownie
// sets some of them in Zmienne.
const Zmienna kZmienne[] = {
    {" TARVO", "_NAZWA_PROGRAMU_"},
    {" TARVO", "_WERSJA_PROGRAMU_"},
    {" TARVO", "_COPYRIGHT_"},
    {" TARVO", "_WWW_"},
    {" TARVO", "_TYTUL_"},
    {" TARVO", "_FIRMA_KOD_"},
    {" TARVO", "_FIRMA_NAZWA_"},
    {" TARVO", "_FIRMA_NAZWA2_"},
    {" TARVO", "_FIRMA_KOD_POCZTOWY_"},
    {" TARVO", "_FIRMA_ADRES_"},
    {" TARVO", "_FIRMA_NIP_"},
    {" TARVO", "_FIRMA_MIASTO_"},
    {" DOKUMENT", "SLOWNIE_W_WALUCIE"},
    {" DOKUMENT", "SLOWNIE_W_PLN"},
    {" DOKUMENT", "ENG_SLOWNIE_W_WALUCIE"},
    {" DOKUMENT", "ENG_SLOWNIE_W_PLN"},
    {" DOKUMENT", "FIRMA_NIP"},
    {" DOKUMENT", "ORYGINAL_KOPIA"},
};

// Creates a query owned by parent, inside the shared itr1 transaction when the data module has
// one. It is not opened here.
vyn::fb::FbQuery *zapytanie(const char *nazwa, const QString &sql, QObject *parent)
{
    auto *q = new vyn::fb::FbQuery(parent);
    q->setObjectName(QLatin1String(nazwa));
    if (AppDM && AppDM->itr1)
        q->setTransaction(*AppDM->itr1);
    q->setSql(sql);
    return q;
}

void logWydruku(const QObject *form, const QString &tekst)
{
    if (IF && IF->Log)
        IF->Log->Warning(u'[' + QLatin1String(form->metaObject()->className()) + QStringLiteral("] ") + tekst);
}

// Whether the database holds the view yet; a pending one is named in the log.
bool widokJest(const QObject *form, const TvynView *widok, const char *zbior)
{
    if (!widok) {
        logWydruku(form, QStringLiteral("brak widoku zbioru %1: bez wierszy").arg(QLatin1String(zbior)));
        return false;
    }
    if (IstniejaceWidoki({widok->getName()}).isEmpty()) {
        logWydruku(form,
                   QStringLiteral("widok %1 zbioru %2 jeszcze nie istnieje: bez wierszy")
                       .arg(widok->getName(), QLatin1String(zbior)));
        return false;
    }
    return true;
}

}   // namespace

// Applies the changes one after another to a text of COLUMN=alias lines, where a leading minus
// marks a hidden column. With "KOD=kod", a Nazwa change to nr gives "KOD=nr", and an Ukryte change
// without a name gives "-KOD=kod". A change of any other kind removes the line. A column not in
// the text is added at the end, unless it was to be removed. Where a column occurs twice, the
// first line is changed.
QString TfrDokumentBazowyPrn::ZmienioneAliasy(const QString &bazowe, std::initializer_list<ZmianaPola> zmiany)
{
    QStringList linie = bazowe.split(u'\n');
    for (const ZmianaPola &z : zmiany) {
        const QString kolumna = QLatin1String(z.kolumna);
        const auto it = std::find_if(linie.begin(), linie.end(), [&](const QString &l) {
            return (l.startsWith(u'-') ? l.mid(1) : l).section(u'=', 0, 0) == kolumna;
        });
        // For a missing column its own name serves as the alias, so hiding it adds "-KOD=KOD".
        const QString stara = it == linie.end() ? kolumna : it->section(u'=', 1);
        QString nowa;
        if (z.rodzaj == ZmianaPola::Nazwa)
            nowa = kolumna + u'=' + QLatin1String(z.nazwa);
        else if (z.rodzaj == ZmianaPola::Ukryte)
            nowa = u'-' + kolumna + u'=' + (z.nazwa ? QLatin1String(z.nazwa) : stara);
        if (it == linie.end()) {
            if (!nowa.isEmpty())
                linie << nowa;
        } else if (nowa.isEmpty()) {
            linie.erase(it);
        } else {
            *it = nowa;
        }
    }
    return linie.join(u'\n');
}

vyn::fb::FbQuery *TfrDokumentBazowyPrn::ZapytanieWydruku(const char *nazwa, const QString &sql,
                                                         vyn::rtl::DataSource *master)
{
    vyn::fb::FbQuery *q = zapytanie(nazwa, sql, this);
    q->setMasterSource(master);
    return q;
}

TxfrDaneRaportu *TfrDokumentBazowyPrn::ZbiorWydruku(const char *nazwa, const char *raportowa, vyn::fb::FbQuery *q,
                                                    const QString &aliasy)
{
    auto *ds = new TxfrDaneRaportu(QLatin1String(nazwa), QLatin1String(raportowa), frxReport1, q, this);
    ds->UstawAliasy(aliasy);
    return ds;
}

// Binds a detail query to a view: pole must equal the master's parametr field, and each pair in
// rowne adds a fixed equality.
void TfrDokumentBazowyPrn::ZwiazSzczegoly(TvynRefreshData *rd, vyn::fb::FbQuery *q, int identyfikator,
                                          const QString &pole, const QString &parametr,
                                          const QList<QPair<QString, QString>> &rowne, const char *zbior)
{
    TvynView *widok = AppIF ? AppIF->Views.Val(identyfikator) : nullptr;
    rd->Active = true;
    rd->MainQuery = q;
    rd->SetView(widok);
    // Conditions from an earlier binding would otherwise stay and narrow the rows.
    rd->Conditions.clear();
    rd->Conditions.insert(
        {pole, TvynDbWhereConditions(vynSqlGlobal::woEqual, parametr, vynMasterDetailCondition, false, false)});
    for (const auto &[kolumna, wartosc] : rowne)
        rd->Conditions.insert(
            {kolumna, TvynDbWhereConditions(vynSqlGlobal::woEqual, wartosc, QString(), false, false)});
    if (!widokJest(this, widok, zbior)) {
        q->close();
        // The emptied SQL makes OtworzWydruku pass this query by, so the print goes on without its
        // rows.
        q->setSql(QString());
        return;
    }
    if (iqMain->isActive())
        rd->DoRefresh(-1);
}

void TfrDokumentBazowyPrn::OtworzWydruku(vyn::fb::FbQuery *q)
{
    if (!iqMain->isActive() || q->sql().isEmpty())
        return;
    // Closing first makes the query read again for the current master row. A failed open is logged
    // and does not stop the print.
    q->close();
    if (!q->open())
        logWydruku(this, q->objectName() + QStringLiteral(": ") + q->errorText());
}

TfrDokumentBazowyPrn::TfrDokumentBazowyPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner,
                                           TAppMapa *parametry, TAppMapa *zmienne)
    : TxfrFRWydrukBazowyPrn(idRekordu, identyfikator, tytul, owner, parametry, zmienne)
{
    setObjectName(QStringLiteral("frDokumentBazowyPrn"));
    dsDew = new vyn::rtl::DataSource(iqMain, this);
    dsDew->setObjectName(QStringLiteral("dsDew"));
    iqDkmVat = zapytanie(
        "iqDkmVat",
        QStringLiteral("select * from V_DOKUMENTY_VAT\nwhere FK_DEW = :ID\nand FK_SVT > 0\nand DOKUMENT = 1"), this);
    iqDkmPwz =
        zapytanie("iqDkmPwz", QStringLiteral("SELECT * FROM V_DOKUMENTY_POWIAZANIA WHERE FK_DEW_ZRODLOWY = :ID"), this);
    // These two start without SQL and are skipped by OtworzWydruku until a text is set.
    iqSpecyfikacja = zapytanie("iqSpecyfikacja", QString(), this);
    iqDpw = zapytanie("iqDpw", QString(), this);
    for (vyn::fb::FbQuery *q : {iqDkmVat, iqDkmPwz, iqSpecyfikacja, iqDpw})
        q->setMasterSource(dsDew);

    // Each row pairs a member pointer with the set's names, query and aliases, so one loop can
    // create the sets and store them in their fields.
    const struct
    {
        TxfrDaneRaportu *TfrDokumentBazowyPrn::*pole;
        const char *nazwa;
        const char *nazwaUzytkownika;
        vyn::fb::FbQuery *zapytanie;
        QString aliasy;
    } zbiory[] = {
        {&TfrDokumentBazowyPrn::dsDokument, "dsDokument", "dokument", iqMain, AliasyDokumentu()},
        {&TfrDokumentBazowyPrn::dsFirma, "dsFirma", "_firma", iqFrm, AliasyFirmy()},
        {&TfrDokumentBazowyPrn::dsDokumentKwotyVat, "dsDokumentKwotyVat", "dokument_kwoty_pln_wg_stawek_vat", iqDkmVat,
         AliasyKwotVat()},
        {&TfrDokumentBazowyPrn::dsDokumentyPowiazane, "dsDokumentyPowiazane", "dokumenty_powiazane", iqDkmPwz,
         AliasyPowiazanych()},
        {&TfrDokumentBazowyPrn::dsDokumentSpecyfikacja, "dsDokumentSpecyfikacja", "dokument_specyfikacja",
         iqSpecyfikacja, QString()},
        {&TfrDokumentBazowyPrn::dsDpw, "dsDpw", "dsDpw", iqDpw, QString()},
    };
    for (const auto &z : zbiory) {
        // With a negative IdRekordu, say -1, the set over iqMain gets no query; the other sets
        // keep theirs.
        auto *ds = new TxfrDaneRaportu(QLatin1String(z.nazwa), QLatin1String(z.nazwaUzytkownika), frxReport1,
                                       IdRekordu < 0 && z.zapytanie == iqMain ? nullptr : z.zapytanie, this);
        ds->UstawAliasy(z.aliasy);
        this->*(z.pole) = ds;
    }
    budujRaport();
}

TfrDokumentBazowyPrn::~TfrDokumentBazowyPrn()
{
    // The detail queries follow dsDew, which reads the base's main query: they go first.
    for (vyn::fb::FbQuery *q : {iqDpw, iqSpecyfikacja, iqDkmPwz, iqDkmVat})
        delete q;
    delete dsDew;
}

void TfrDokumentBazowyPrn::budujRaport()
{
    vyn::report::Design &d = frxReport1->design();
    d.variables.clear();
    for (const Zmienna &z : kZmienne)
        d.variables.append({QString::fromLatin1(z.kategoria), QString::fromLatin1(z.nazwa)});
    // These names must match the user names given to the data sets in the constructor.
    d.dataSets = {QStringLiteral("_firma"), QStringLiteral("dokument"),
                  QStringLiteral("dokument_kwoty_pln_wg_stawek_vat")};

    vyn::report::Memo kod;
    kod.kind = vyn::report::ObjectKind::Barcode;
    kod.name = QStringLiteral("BarCode1");
    kod.barcodeType = QStringLiteral("Code128");
    // The expression reads the alias numer of the dokument set, so renaming that alias means
    // changing this text too.
    kod.text = QStringLiteral("[dokument.\"numer\"]");
    kod.width = 200;
    kod.height = 40;
    vyn::report::Band dokument;
    dokument.name = QStringLiteral("MasterData1");
    dokument.kind = vyn::report::BandKind::MasterData;
    dokument.dataName = QStringLiteral("dokument");
    dokument.height = 48;
    dokument.memos << kod;
    // The design must already have a page here. The band is complete by now, because later changes
    // to the local object would not reach the page.
    d.pages.first().bands << dokument;
}

void TfrDokumentBazowyPrn::AfterCreate()
{
    (*Zmienne)[QStringLiteral("DATA_DUPLIKATU")] = AppLog::vynValue(Parametry, QStringLiteral("DATA_DUPLIKATU"));
    TxfrFRWydrukBazowyPrn::AfterCreate();
}

void TfrDokumentBazowyPrn::BeforeShow()
{
    TxfrFRWydrukBazowyPrn::BeforeShow();
}

void TfrDokumentBazowyPrn::kwotySlownie()
{
    const bool wiersz = iqMain->isActive() && !iqMain->eof() && iqMain->recordCount() > 0;
    const auto pole = [&](const char *nazwa) {
        const int i = wiersz ? iqMain->fieldIndex(QLatin1String(nazwa)) : -1;
        return i >= 0 ? iqMain->value(i) : QVariant();
    };
    const QString waluta = vyn::rtl::VarToStr(pole("WLT_KOD"));
    KwotySlownie(waluta, pole("DEW_RD_WARTOSC").toDouble(), pole("DEW_WARTOSC_BRUTTO").toDouble(), *Zmienne);

    // For a Polish number the dashes go and a prefix is added: 123-456-78-90 prints as PL
    // 1234567890. For other countries the parameter is printed unchanged.
    const QString nip = AppLog::vynValue(Parametry, QStringLiteral("FIRMA_NIP"));
    (*Zmienne)[QStringLiteral("FIRMA_NIP")] = vyn::rtl::VarToStr(pole("NIP_KRAJ")) == QLatin1String("PL")
        ? QStringLiteral("PL ") + QString(nip).remove(u'-')
        : nip;

    // O and K pick one word each; any other value, including an empty one, prints both.
    const QString oryginal = AppLog::vynValue(Parametry, QStringLiteral("ORYGINAL_KOPIA"));
    (*Zmienne)[QStringLiteral("ORYGINAL_KOPIA")] = oryginal == QLatin1String("O") ? QStringLiteral("ORYGINAŁ")
        : oryginal == QLatin1String("K")                                          ? QStringLiteral("KOPIA")
                                                                                  : QStringLiteral("ORYGINAŁ/KOPIA");
    iqFrm->setParam(QStringLiteral("ADR_DATA_OD"), pole("DEW_DATA_WYSTAWIENIA"));
}

// Opens these four queries; one made with ZapytanieWydruku is not in the list.
void TfrDokumentBazowyPrn::otworzSzczegoly()
{
    for (vyn::fb::FbQuery *q : {iqDkmVat, iqDkmPwz, iqSpecyfikacja, iqDpw})
        OtworzWydruku(q);
}

// The variables and the details have to be ready before the base step, which goes on with the
// preview.
void TfrDokumentBazowyPrn::BeforePreview()
{
    kwotySlownie();
    otworzSzczegoly();
    TxfrFRWydrukBazowyPrn::BeforePreview();
}
