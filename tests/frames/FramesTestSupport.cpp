// SPDX-License-Identifier: GPL-3.0-or-later
#include "FramesTestSupport.h"

#include "TestDatabase.h"
#include "uPkgTarvoRejestracja.h"
#include "uvynDbConnectionManager.h"
#include "uvynDbTable.h"
#include "uvynDomena.h"
#include "uvynPresentationSet.h"

// Gives the tests one registry shared by the whole program, the connection MAIN and two
// declarations of the contacts example, one with bare table names and one with the prefix T_FR_.
// These are built on first request and then reused. The private deklaruj fills the global
// registries MDomen, MTabel and MPrezentacji in a fixed order: domains, then the tables whose
// fields name them, then the view that joins the tables, then the list over the view.
QStringList FramesTest::wpisy() const
{
    QStringList wynik;
    // The time takes the first 11 characters of a line, so the level and message begin at position
    // 11.
    for (const QString &linia : lista.Linie())
        wynik << linia.mid(11);
    return wynik;
}

TvynInterface &rejestrWspolny()
{
    static TvynInterface rejestr;
    return rejestr;
}

TvynDbConnectionIBC *polaczenieGlowne()
{
    const QString nazwa = QStringLiteral("MAIN");
    // With MAIN present, later calls skip the setup and go straight to the final lookup. That
    // lookup also decides the result after a failed DB_CREATE, so callers must check for null.
    if (!TvynDbConnectionManager::GetConnection(nazwa)) {
        TvynInterface &rejestr = rejestrWspolny();
        RejestrujAkcjePkgTarvo(&rejestr);
        const vyn::fb::FbConnectParams baza = TestDatabase::instance().params();
        TvynParametry p(QStringLiteral("CONNECT_NAME"), nazwa);
        p.Ins(QStringLiteral("USER"), baza.user);
        p.Ins(QStringLiteral("PASSWORD"), baza.password);
        p.Ins(QStringLiteral("DB_PATH"), baza.database);
        p.Ins(QStringLiteral("CHARACTER_SET"), baza.charset);
        p.Ins(QStringLiteral("REPEAT"), 1);
        rejestr.Exe(QStringLiteral("DB_CREATE"), &p);
    }
    return TvynDbConnectionManager::GetConnection(nazwa);
}

QString polaPrzykladu()
{
    return QStringLiteral("OKN_ID,OKN_FK_KNT,KNT_KOD,OKN_IMIE,OKN_NAZWISKO,OKN_STANOWISKO,OKN_TELEFON_DOMYSLNY,"
                          "OKN_EMAIL_DOMYSLNY,OKN_KOMUNIKATOR_DOMYSLNY,OKN_KATEGORIA");
}

namespace {

void domena(const QString &nazwa, const QString &typ)
{
    // deklaruj runs for both declarations; the second time the four names are found here and the
    // existing domains are shared.
    if (MDomen->get(nazwa))
        return;
    auto *d = vynNew<TvynDomena>(nazwa);
    d->setTypDanych(typ);
    MDomen->add(d);
}

void pole(TvynDbParent *t, const QString &nazwa, const QString &domena, const QString &parametry = QString(),
          const QString &atrybuty = QString())
{
    // The field has to exist first, since setDomena and setParametry do nothing for an undeclared
    // one. The domain goes before the parameters because setParametry takes TYP from it when the
    // text has none.
    t->setPole(nazwa);
    t->setDomena(nazwa, domena);
    t->setParametry(nazwa, parametry);
    t->setAtrybuty(nazwa, atrybuty);
}

Kontakty deklaruj(const QString &przedrostek)
{
    domena(QStringLiteral("D_ID"), QStringLiteral("FT_INT"));
    domena(QStringLiteral("D_KOD"), QStringLiteral("FT_STR"));
    domena(QStringLiteral("D_OPIS"), QStringLiteral("FT_STR"));
    domena(QStringLiteral("D_DATA"), QStringLiteral("FT_DATE"));

    // For T_FR_ this gives T_FR_KONTRAHENCI, T_FR_OSOBY_KONTAKTOWE, V_T_FR_OSOBY_KONTAKTOWE and
    // T_FR_OKN_LISTA, names that do not collide with those of the bare declaration.
    const Kontakty k{przedrostek + QStringLiteral("KONTRAHENCI"), przedrostek + QStringLiteral("OSOBY_KONTAKTOWE"),
                     QStringLiteral("V_") + przedrostek + QStringLiteral("OSOBY_KONTAKTOWE"),
                     przedrostek + QStringLiteral("OKN_LISTA")};
    TvynInterface *rejestr = &rejestrWspolny();

    auto *knt = new TvynDbTable(rejestr, k.kontrahenci, QStringLiteral("KNT"));
    // The generator is named after the table, G_T_FR_KONTRAHENCI_ID for the prefixed one; an
    // insert without an ID takes its key from it.
    pole(knt, QStringLiteral("ID"), QStringLiteral(" D_ID"),
         QStringLiteral(" OPIS=ID, GENERATOR=G_") + k.kontrahenci + QStringLiteral("_ID,"),
         QStringLiteral(" VISIBLE,AUTOINCREMENT, REQ,"));
    pole(knt, QStringLiteral("KOD"), QStringLiteral(" D_KOD"), QStringLiteral("OPIS=Kod"), QStringLiteral("REQ"));
    pole(knt, QStringLiteral("NAZWA"), QStringLiteral(" D_OPIS"), QStringLiteral("OPIS=Nazwa"));
    MTabel->add(knt);

    auto *okn = new TvynDbTable(rejestr, k.osoby, QStringLiteral("OKN"));
    pole(okn, QStringLiteral("ID"), QStringLiteral(" D_ID"), QStringLiteral(" OPIS=ID,"), QStringLiteral("REQ"));
    pole(okn, QStringLiteral("FK_KNT"), QStringLiteral(" D_ID"), QStringLiteral("WIDTH=150, OPIS=Kontrahent"),
         QStringLiteral("REQ"));
    for (const char *nazwa :
         {"IMIE", "NAZWISKO", "STANOWISKO", "TELEFON_DOMYSLNY", "EMAIL_DOMYSLNY", "KOMUNIKATOR_DOMYSLNY"})
        pole(okn, QString::fromLatin1(nazwa), QStringLiteral(" D_OPIS"));
    pole(okn, QStringLiteral("KATEGORIA"), QStringLiteral(" D_ID"), QString(), QStringLiteral("REQ"));
    okn->setParametr(QStringLiteral("KATEGORIA"), QStringLiteral("DEFAULT"), QStringLiteral("0"));
    pole(okn, QStringLiteral("URODZONY"), QStringLiteral(" D_DATA"));
    pole(okn, QStringLiteral("NOTATKA"), QStringLiteral(" D_OPIS"), QString(), QStringLiteral("NSELECT"));
    okn->setKlucze_obce(k.kontrahenci + QStringLiteral("=FK_KNT"));
    MTabel->add(okn);

    auto *widok = new TvynDbView(rejestr, k.widok, QString());
    widok->Add(TvynDbTablesConnections(knt, okn, QStringLiteral("JOIN")));
    widok->setPole(QStringLiteral("PRZETWARZANIE"));
    widok->setParametry(QStringLiteral("PRZETWARZANIE"),
                        QStringLiteral("OPIS=Przetwarzanie danych osobowych, TYP=FT_STR, "));
    widok->setAtrybuty(QStringLiteral("PRZETWARZANIE"), QStringLiteral("POLE_DODATKOWE"));
    // Set on its own because the list text of setParametry is split at commas and loses a second
    // equals sign; setParametr keeps the expression as written.
    widok->setParametr(QStringLiteral("PRZETWARZANIE"), QStringLiteral("SQL"),
                       QStringLiteral("CASE WHEN OKN.KATEGORIA = 1 THEN 'TAK' ELSE 'NIE' END"));
    widok->dodajWariant(
        QStringLiteral("OSOBY"),
        new TvynDbNewWhereCondition(WO_LE, QStringLiteral("KATEGORIA"), QStringLiteral("5"), k.osoby, false));
    widok->dodajSortowanie(QStringLiteral("OSOBY"), QStringLiteral("OKN"), QStringLiteral("NAZWISKO"),
                           QStringLiteral("ASC"));
    widok->dodajSortowanie(QStringLiteral("OSOBY"), QStringLiteral("OKN"), QStringLiteral("IMIE"),
                           QStringLiteral("DESC"));
    MTabel->add(widok);

    auto *lista = new TvynPresentationSetList(rejestr, k.lista, k.widok, polaPrzykladu(), true);
    lista->setTabelaGlowna(k.osoby);
    MPrezentacji->add(lista);
    return k;
}

}   // namespace

const Kontakty &kontaktyPrzyklad()
{
    // Declared once per program: a registry keeps the first object of a name, so a second run
    // would build tables that no lookup returns.
    static const Kontakty k = deklaruj(QString());
    return k;
}

const Kontakty &kontaktyBaza()
{
    static const Kontakty k = deklaruj(QStringLiteral("T_FR_"));
    return k;
}
