// SPDX-License-Identifier: GPL-3.0-or-later
// The failure dictionaries (failure types, causes, effects) and the failure types of objects: the
// database keys that keep what is still used, the logic classes, the edit forms and the lists with
// the objects tab, on the test program's database; choosers scripted, questions answered by the
// recorder.

#include "PluralForms.h"
#include "LogikaTestSupport.h"
#include "GridTableView.h"
#include "uAppInterface.h"
#include "uvynZakladki.h"
#include "uxfmLista.h"
#include "uxfmListaZalezna.h"
#include "uxfrEdycja.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

namespace {

using namespace logika_test;
using vyn::rtl::MessageAnswer;

const QString kSkutekIstnieje = QStringLiteral("Skutek awarii o podanej nazwie już istnieje");

int wstaw(const char *generator, const QString &sql)
{
    const int id = nowyKlucz(generator);
    wykonaj(sql.arg(id));
    return id;
}

int awaria(const QString &kod, const QString &nazwa = QString())
{
    return wstaw("G_AWR_ID",
                 QStringLiteral("INSERT INTO AWARIE (ID, KOD, NAZWA) VALUES (%1, '%2', '%3')")
                     .arg(QStringLiteral("%1"), kod, nazwa));
}

int przyczyna(const QString &nazwa)
{
    return wstaw(
        "G_PAW_ID",
        QStringLiteral("INSERT INTO PRZYCZYNY_AWARII (ID, NAZWA) VALUES (%1, '%2')").arg(QStringLiteral("%1"), nazwa));
}

int skutek(const QString &nazwa)
{
    return wstaw(
        "G_SAW_ID",
        QStringLiteral("INSERT INTO SKUTKI_AWARII (ID, NAZWA) VALUES (%1, '%2')").arg(QStringLiteral("%1"), nazwa));
}

void polacz(int obiekt, int typ)
{
    wykonaj(QStringLiteral("INSERT INTO MASZYNY_AWARIE (FK_MAW_MSZ, FK_MAW_AWR) VALUES (%1, %2)").arg(obiekt).arg(typ));
}

QString tytul(QWidget *okno)
{
    auto *forma = qobject_cast<TxfrEdycja *>(okno);
    return forma ? forma->stxTytul->text() : QString();
}

// The texts of a field over the grid's rows, sorted.
QStringList kolumna(const TxfmListaBazowa *lista, const char *pole)
{
    QStringList out;
    const int k = lista->tvMain->columnIndex(QLatin1String(pole));
    for (int r = 0; r < lista->tvMain->rowCount(); ++r)
        out << lista->tvMain->value(r, k).toString();
    out.sort();
    return out;
}

// Focuses the row whose field shows the text.
void ustawNa(TxfmListaBazowa *lista, const char *pole, const QString &tekst)
{
    const int k = lista->tvMain->columnIndex(QLatin1String(pole));
    for (int r = 0; r < lista->tvMain->rowCount(); ++r)
        if (lista->tvMain->value(r, k).toString() == tekst)
            lista->tvMain->setFocusedRow(r);
    QCoreApplication::processEvents();
}

// The grid's columns after the hidden, not offered key column.
QString kolumnySiatki(const TxfmListaBazowa *lista)
{
    const vyn::widgets::GridTableView *tv = lista->tvMain;
    if (tv->columnCount() < 1 || tv->column(0).field != u"ID" || tv->column(0).visible || tv->column(0).customizable)
        return QStringLiteral("<no hidden ID first>");
    QStringList kolumny;
    for (int i = 1; i < tv->columnCount(); ++i)
        kolumny << tv->column(i).field;
    return kolumny.join(u' ');
}

class Awarie : public Logika
{
protected:
    void SetUp() override
    {
        Logika::SetUp();
        zarejestrujOkno(IDX("MI_AWR"));
        okno.resize(1000, 700);
    }

    // The list of the identifier made by its registered frame creator, as a main tab or a master
    // opens it.
    template <class T = TxfmListaBazowa>
    T *otworz(int mi, TAppMapa params, int logika = 0)
    {
        m_params = std::move(params);
        return qobject_cast<T *>(AppIF->fmLista(mi, logika ? logika : mi, logika ? logika : mi, &m_params, &okno));
    }

    QWidget okno;
    TAppMapa m_params;
};

// A failure type that objects have, and a cause or effect that an order or a failure report names,
// cannot be deleted: the database refuses and its message, naming the key, is shown. Once unused, each
// goes.
TEST_F(Awarie, UzywaneSlownikiNieDajaSieUsunac)
{
    const int msz = obiekt(QStringLiteral("AWR-USUN"));
    const struct
    {
        const char *opis;
        int identyfikator;
        const char *tabela;
        std::function<int()> wpis;
        const char *uzycie;       // the using row, %1 the entry, %2 the object
        const char *zwolnienie;   // makes it unused, %1 the entry
        const char *ewidencja;    // the using table, as the refusal names it
    } przypadki[] = {
        {"type of an object", IDX("MI_AWR"), "AWARIE", [] { return awaria(QStringLiteral("U-1")); },
         "INSERT INTO MASZYNY_AWARIE (FK_MAW_AWR, FK_MAW_MSZ) VALUES (%1, %2)",
         "DELETE FROM MASZYNY_AWARIE WHERE FK_MAW_AWR = %1", "maszyny awarie"},
        {"cause of an order", IDX("MI_PAW"), "PRZYCZYNY_AWARII", [] { return przyczyna(QStringLiteral("P-zlecenie")); },
         "INSERT INTO SERWIS (ID, FK_SRW_PAW, FK_SRW_MSZ) VALUES (NEXT VALUE FOR G_SRW_ID, %1, %2)",
         "UPDATE SERWIS SET FK_SRW_PAW = NULL WHERE FK_SRW_PAW = %1", "serwis"},
        {"effect of an order", IDX("MI_SAW"), "SKUTKI_AWARII", [] { return skutek(QStringLiteral("S-zlecenie")); },
         "INSERT INTO SERWIS (ID, FK_SRW_SAW, FK_SRW_MSZ) VALUES (NEXT VALUE FOR G_SRW_ID, %1, %2)",
         "UPDATE SERWIS SET FK_SRW_SAW = NULL WHERE FK_SRW_SAW = %1", "serwis"},
        {"cause of a report", IDX("MI_PAW"), "PRZYCZYNY_AWARII",
         [] { return przyczyna(QStringLiteral("P-zgłoszenie")); },
         "INSERT INTO SERWIS_ZGLOSZENIA (ID, FK_SZG_PAW, FK_SZG_MSZ, FK_SZG_PRC) VALUES (NEXT VALUE FOR G_SZG_ID, %1, "
         "%2, 1)",
         "UPDATE SERWIS_ZGLOSZENIA SET FK_SZG_PAW = NULL WHERE FK_SZG_PAW = %1", "serwis zgloszenia"},
        {"effect of a report", IDX("MI_SAW"), "SKUTKI_AWARII", [] { return skutek(QStringLiteral("S-zgłoszenie")); },
         "INSERT INTO SERWIS_ZGLOSZENIA (ID, FK_SZG_SAW, FK_SZG_MSZ, FK_SZG_PRC) VALUES (NEXT VALUE FOR G_SZG_ID, %1, "
         "%2, 1)",
         "UPDATE SERWIS_ZGLOSZENIA SET FK_SZG_SAW = NULL WHERE FK_SZG_SAW = %1", "serwis zgloszenia"},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        const int wpis = p.wpis();
        wykonaj(QString::fromUtf8(p.uzycie).arg(wpis).arg(msz));
        const QString istnieje =
            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID = %2").arg(QLatin1String(p.tabela)).arg(wpis);
        komunikaty.clear();
        komunikaty.answer(MessageAnswer::Yes);
        EXPECT_LE(logika(p.identyfikator).UsunRekord(QString::number(wpis), nullptr), 0);
        EXPECT_EQ(komunikaty.lastText(),
                  QStringLiteral("Nie można usunąć rekordu, ponieważ jest używany w ewidencji „%1”.")
                      .arg(QLatin1String(p.ewidencja)));
        EXPECT_EQ(ile(istnieje), 1);

        wykonaj(QString::fromUtf8(p.zwolnienie).arg(wpis));
        komunikaty.answer(MessageAnswer::Yes);
        EXPECT_GT(logika(p.identyfikator).UsunRekord(QString::number(wpis), nullptr), 0);
        EXPECT_EQ(ile(istnieje), 0);
    }
}

// Failure types and causes take any code and name any number of times; an effect's name is unique
// among the effects, its own row excluded. Keys come from each dictionary's generator.
TEST_F(Awarie, KluczeIPowtarzalnoscNazw)
{
    const struct
    {
        int identyfikator;
        const char *generator;
        TAppMapa wiersz;
        bool powtorkaZapisana;
    } przypadki[] = {
        {IDX("MI_AWR"), "G_AWR_ID", {{"KOD", "WYCIEK"}, {"NAZWA", "Wyciek oleju"}}, true},
        {IDX("MI_AWR"), "G_AWR_ID", {{"KOD", "SAM-KOD"}}, true},
        {IDX("MI_PAW"), "G_PAW_ID", {{"NAZWA", "Zużycie"}, {"OPIS", "Naturalne"}}, true},
        {IDX("MI_PAW"), "G_PAW_ID", {{"NAZWA", ""}}, true},
        {IDX("MI_SAW"), "G_SAW_ID", {{"NAZWA", "Postój linii"}}, false},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.generator);
        komunikaty.clear();
        TLog &log = logika(p.identyfikator);
        const int nastepny = nowyKlucz(p.generator) + 1;
        TAppMapa wiersz = p.wiersz;
        QString pole;
        const int pierwszy = log.Zapisz(false, QStringLiteral("0"), pole, &wiersz, true, true);
        EXPECT_EQ(pierwszy, nastepny);
        wiersz = p.wiersz;
        EXPECT_GT(log.Zapisz(true, QString::number(pierwszy), pole, &wiersz, true, true), 0);   // unchanged
        wiersz = p.wiersz;
        const int drugi = log.Zapisz(false, QStringLiteral("0"), pole, &wiersz, true, true);
        if (p.powtorkaZapisana) {
            EXPECT_GT(drugi, pierwszy);
            EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
        } else {
            EXPECT_EQ(drugi, -301);
            EXPECT_EQ(pole, u"NAZWA");
            EXPECT_EQ(komunikaty.texts(), QStringList{kSkutekIstnieje});
            EXPECT_EQ(komunikaty.messages().back().kind, vyn::rtl::MessageKind::Information);
        }
    }
    EXPECT_TRUE(wartosc(QStringLiteral("SELECT NAZWA FROM AWARIE WHERE KOD = 'SAM-KOD' ROWS 1")).isNull());
    EXPECT_EQ(logika(IDX("MI_SAW")).ListaBledow(-301, QString()), kSkutekIstnieje);
    for (const char *mi : {"MI_AWR", "MI_PAW", "MI_SAW"})
        EXPECT_EQ(logika(AppIF->IConst(QLatin1String(mi))).ListaBledow(-399, QString()), QString()) << mi;
    EXPECT_EQ(logika(IDX("MI_PAW")).ListaBledow(-301, QString()), QString());
}

// Each form: its titles for a new record, an edit and a clone; what is typed is saved, cut at the
// form's lengths (the long descriptions fit the columns).
TEST_F(Awarie, FormularzeTytulyDlugosciIZapis)
{
    const QString dlugi(1200, u'd');
    const struct
    {
        int identyfikator;
        const char *tabela;
        const char *nowy;
        const char *edycja;
        std::vector<std::tuple<const char *, const char *, int>> pola;   // editor, column, stored length
    } przypadki[] = {
        {IDX("MI_AWR"),
         "AWARIE",
         " · NOWY AWARIA · ",
         " · EDYCJA AWARII · ",
         {{"edKod", "KOD", 35}, {"edNazwa", "NAZWA", 100}, {"meOpis", "OPIS", 1000}}},
        {IDX("MI_PAW"),
         "PRZYCZYNY_AWARII",
         " · NOWA PRZYCZYNA AWARII · ",
         " · EDYCJA PRZYCZYNY AWARII · ",
         {{"edKod", "NAZWA", 100}, {"meOpis", "OPIS", 500}}},
        {IDX("MI_SAW"),
         "SKUTKI_AWARII",
         " · NOWY SKUTEK AWARII · ",
         " · EDYCJA SKUTKU AWARII · ",
         {{"edKod", "NAZWA", 100}, {"meOpis", "OPIS", 500}}},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.tabela);
        TLog &log = logika(p.identyfikator);
        driver.then([&](QWidget *w) { EXPECT_EQ(tytul(w), QString::fromUtf8(p.nowy)); });
        for (const auto &[edytor, kolumna, dlugosc] : p.pola)
            driver.then(wpisz(QLatin1String(edytor), dlugi));
        driver.press(QStringLiteral("btZatwierdz"));
        const int id = log.Dodaj(nullptr, nullptr, nullptr);
        ASSERT_GT(id, 0);
        EXPECT_EQ(driver.pending(), 0);
        for (const auto &[edytor, kolumna, dlugosc] : p.pola)
            EXPECT_EQ(ile(QStringLiteral("SELECT CHAR_LENGTH(%1) FROM %2 WHERE ID = %3")
                              .arg(QLatin1String(kolumna), QLatin1String(p.tabela))
                              .arg(id)),
                      dlugosc)
                << kolumna;

        driver.then([&](QWidget *w) { EXPECT_EQ(tytul(w), QString::fromUtf8(p.edycja)); })
            .press(QStringLiteral("btAnuluj"));
        EXPECT_EQ(log.Edytuj(id, nullptr, nullptr, nullptr), 0);
        driver.then([&](QWidget *w) { EXPECT_EQ(tytul(w), QString::fromUtf8(p.nowy)); })
            .press(QStringLiteral("btAnuluj"));
        EXPECT_EQ(log.Klonuj(id, nullptr, nullptr, nullptr), 0);
        EXPECT_EQ(driver.pending(), 0);
    }
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

// What the forms refuse: a failure type without a code and an effect without a name (the table
// layer, under the binding's caption), a clone of an effect under its unchanged name (the effect's
// own message only). The form stays open each time.
TEST_F(Awarie, FormularzeOdmowy)
{
    const int wyciek = skutek(QStringLiteral("Zalanie"));
    const struct
    {
        const char *opis;
        std::function<int()> otworz;
        QStringList komunikaty;
    } przypadki[] = {
        {"type without a code",
         [] { return logika(IDX("MI_AWR")).Dodaj(nullptr, nullptr, nullptr); },
         {QStringLiteral("Pole 'Kod' nie może być puste!")}},
        {"effect without a name",
         [] { return logika(IDX("MI_SAW")).Dodaj(nullptr, nullptr, nullptr); },
         {QStringLiteral("Pole 'Nazwa' nie może być puste!")}},
        {"clone of an effect",
         [wyciek] { return logika(IDX("MI_SAW")).Klonuj(wyciek, nullptr, nullptr, nullptr); },
         {kSkutekIstnieje}},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        komunikaty.clear();
        driver.press(QStringLiteral("btZatwierdz"));
        driver.then([&](QWidget *w) { EXPECT_TRUE(w->isVisible()); }).press(QStringLiteral("btAnuluj"));
        EXPECT_EQ(p.otworz(), 0);
        EXPECT_EQ(driver.pending(), 0);
        EXPECT_EQ(komunikaty.texts(), p.komunikaty);
    }
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM SKUTKI_AWARII WHERE NAZWA = 'Zalanie'")), 1);
}

// The three lists: the grid, several rows selectable, the row count in the footer, and the title:
// the opener's, else the list's default, else the frame's own.
TEST_F(Awarie, ListySlownikow)
{
    awaria(QStringLiteral("L-1"));
    przyczyna(QStringLiteral("L-przyczyna"));
    skutek(QStringLiteral("L-skutek"));
    const struct
    {
        int identyfikator;
        TAppMapa params;
        const char *tytul;
        const char *kolumny;
    } przypadki[] = {
        {IDX("MI_AWR"), {}, " · AWARIE · ", "KOD NAZWA OPIS"},
        {IDX("MI_AWR"),
         {{"_@TITLE", " · WYBIERZ RODZAJE AWARII · "}},
         " · WYBIERZ RODZAJE AWARII · ",
         "KOD NAZWA OPIS"},
        {IDX("MI_PAW"), {}, " · PRZYCZYNY AWARII · ", "NAZWA OPIS"},
        {IDX("MI_PAW"), {{"_@TITLE", " WYBIERZ PRZYCZYNĘ AWARII "}}, " WYBIERZ PRZYCZYNĘ AWARII ", "NAZWA OPIS"},
        {IDX("MI_SAW"), {}, " · SKUTKI AWARII · ", "NAZWA OPIS"},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.tytul);
        auto *lista = otworz<TxfmLista>(p.identyfikator, p.params);
        ASSERT_NE(lista, nullptr);
        EXPECT_EQ(lista->stxTytul->text(), QString::fromUtf8(p.tytul));
        EXPECT_EQ(kolumnySiatki(lista), QLatin1String(p.kolumny));
        EXPECT_TRUE(lista->tvMain->multiSelect());
        EXPECT_GE(lista->tvMain->rowCount(), 1);
        EXPECT_TRUE(lista->tvMain->footerText(0).contains(QStringLiteral(" pozycj")));
        if (p.identyfikator == IDX("MI_AWR")) {   // the count column holds a code in every row
            EXPECT_EQ(lista->tvMain->footerText(0),
                      vyn::rtl::agreeCountNoun(QString::number(lista->tvMain->rowCount()) + QStringLiteral(" pozycji"),
                                               lista->tvMain->rowCount()));
        }
        delete lista;
    }
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

// The failure types list shows on its tab "Obiekty" (the page at start) the objects of the selected
// type, with their codes, names and the further object columns; a type no object has shows none.
TEST_F(Awarie, ZakladkaObiektyIdzieZaRodzajem)
{
    const int zTypem = awaria(QStringLiteral("OB-A"));
    const int bezObiektow = awaria(QStringLiteral("OB-B"));
    const int m1 = obiekt(QStringLiteral("OB-M1"));
    const int m2 = obiekt(QStringLiteral("OB-M2"));
    polacz(m1, zTypem);
    polacz(m2, zTypem);
    auto *lista = otworz<TxfmLista>(IDX("MI_AWR"), {});
    ASSERT_NE(lista, nullptr);
    ASSERT_NE(lista->Zakladki, nullptr);
    QWidget *strona = lista->pcDetails->findChild<QWidget *>(QStringLiteral("tsUrzadzenia"));
    ASSERT_NE(strona, nullptr);
    const int indeks = lista->pcDetails->indexOf(strona);
    EXPECT_EQ(lista->pcDetails->tabText(indeks), u"Obiekty");
    EXPECT_EQ(lista->pcDetails->currentIndex(), indeks);
    TxfmListaZalezna *obiekty = lista->Zakladki->Lista(indeks);
    ASSERT_NE(obiekty, nullptr);
    EXPECT_EQ(obiekty->objectName(), u"fmMaw2Lst");
    EXPECT_EQ(obiekty->MasterField, u"ID");
    for (const auto &[klucz, oczekiwana] :
         {std::pair{"_@FK_FIELD", "FK_MAW_AWR"}, {"_@TITLE", " · Urządzenia z awarią · "}, {"_@HIDE_BUTTONS", "1"}})
        EXPECT_EQ(AppLog::vynValue(obiekty->Params, QLatin1String(klucz)), QString::fromUtf8(oczekiwana)) << klucz;
    EXPECT_EQ(kolumnySiatki(obiekty),
              u"MSZ_KOD MSZ_NAZWA MSZ_OPIS MSZ_NUMER_INW MSZ_NUMER_FABRYCZNY MSZ_DATA_WYCOFANIA MSZ_KOD_KRESKOWY");

    for (const auto &[typ, oczekiwane] :
         {std::pair{zTypem, QStringList{"OB-M1", "OB-M2"}}, {bezObiektow, QStringList{}}}) {
        ustawNa(lista, "ID", QString::number(typ));
        EXPECT_EQ(kolumna(obiekty, "MSZ_KOD"), oczekiwane) << typ;
    }
    delete lista;
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

// The failure types of an object: the chooser (its title, several rows) adds the types the object
// lacks and the list shows them; a cancelled chooser or types it has already add nothing; without an
// object, and from the objects list of a type, nothing opens. Deleting unlinks only.
TEST_F(Awarie, RodzajeAwariiObiektu)
{
    const int msz = obiekt(QStringLiteral("MAW-OBIEKT"));
    const int t1 = awaria(QStringLiteral("MAW-1"));
    const int t2 = awaria(QStringLiteral("MAW-2"));
    const int t3 = awaria(QStringLiteral("MAW-3"));
    polacz(msz, t1);
    const QString links = QStringLiteral("SELECT COUNT(*) FROM MASZYNY_AWARIE WHERE FK_MAW_MSZ = %1").arg(msz);

    for (const QString &bezObiektu : {QString(), QStringLiteral("0")}) {
        auto *pusta =
            otworz<TxfmListaZalezna>(IDX("MI_MAW"), {{"_@FK_FIELD", "FK_MAW_MSZ"}, {"_@FK_VALUE", bezObiektu}});
        ASSERT_NE(pusta, nullptr);
        EXPECT_EQ(pusta->DodajRekord(nullptr, nullptr), 0);
        delete pusta;
    }
    auto *obiektyTypu = otworz<TxfmListaZalezna>(
        IDX("MI_MAW2"), {{"_@FK_FIELD", "FK_MAW_AWR"}, {"_@FK_VALUE", QString::number(t2)}}, IDX("MI_MAW"));
    ASSERT_NE(obiektyTypu, nullptr);
    EXPECT_EQ(obiektyTypu->DodajRekord(nullptr, nullptr), 0);
    EXPECT_TRUE(obiektyTypu->sbEdytuj->isHidden());
    EXPECT_TRUE(obiektyTypu->sbKlonuj->isHidden());
    delete obiektyTypu;
    EXPECT_EQ(otwarcia(IDX("MI_AWR")), 0);

    auto *lista =
        otworz<TxfmListaZalezna>(IDX("MI_MAW"), {{"_@FK_FIELD", "FK_MAW_MSZ"}, {"_@FK_VALUE", QString::number(msz)}});
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(kolumnySiatki(lista), u"AWR_KOD AWR_NAZWA AWR_OPIS");
    EXPECT_TRUE(lista->sbEdytuj->isHidden());
    EXPECT_TRUE(lista->sbKlonuj->isHidden());
    EXPECT_EQ(kolumna(lista, "AWR_KOD"), QStringList{"MAW-1"});

    EXPECT_EQ(lista->DodajRekord(nullptr, nullptr), 0);   // cancelled
    TAppMapa wybor = ostatnieParametry(IDX("MI_AWR"));
    wybor.erase(QStringLiteral("_@MAIN_INDEX"));
    EXPECT_EQ(wybor,
              (TAppMapa{{"_@NO_DETAILS", "1"},
                        {"_@TITLE", " · WYBIERZ RODZAJE AWARII · "},
                        {"_@MULTISELECT", "1"},
                        {"_@TRANSACTION", "1"}}));
    wybierz(IDX("MI_AWR"), {t1, {t1}});
    EXPECT_EQ(lista->DodajRekord(nullptr, nullptr), 0);   // only a type it has
    EXPECT_EQ(ile(links), 1);

    wybierz(IDX("MI_AWR"), {t2, {t1, t2, t3}});
    EXPECT_EQ(lista->DodajRekord(nullptr, nullptr), t2);
    EXPECT_EQ(ile(links), 3);
    EXPECT_EQ(kolumna(lista, "AWR_KOD"), QStringList({"MAW-1", "MAW-2", "MAW-3"}));
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM MASZYNY_AWARIE WHERE ID > GEN_ID(G_MAW_ID, 0)")), 0);

    ustawNa(lista, "AWR_KOD", QStringLiteral("MAW-2"));
    komunikaty.answer(MessageAnswer::Yes);
    lista->DeleteRecord();
    EXPECT_EQ(kolumna(lista, "AWR_KOD"), QStringList({"MAW-1", "MAW-3"}));
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM AWARIE WHERE ID = %1").arg(t2)), 1);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM MASZYNY WHERE ID = %1").arg(msz)), 1);
    delete lista;
}

}   // namespace
