// SPDX-License-Identifier: GPL-3.0-or-later
// The attachment list of a record: its conditions, the e-mail and layout kinds, and its buttons.

#include "ZlcTestSupport.h"
#include "ufmGlbZlcLst.h"
#include "ufmZlcLst.h"

#include "GridTableView.h"

#include <QToolButton>
#include <gtest/gtest.h>

using namespace zlc_test;

namespace {

// Opens the two attachment lists, one bound to a record and one across records, and checks their
// rows, columns, buttons and file actions. The fixture fills the table once, under the record key
// kRekord, and later tests share those rows. Tests that add rows under that key therefore delete
// them at the end, or the exact row comparisons elsewhere would depend on test order. The helpers
// build a list and run its opening steps; the tests then change the rights or click a button and
// compare the codes shown.
constexpr int kRekord = 500;

std::unique_ptr<TfmZlcLst> lista(const QString &mi, TAppMapa params = {})
{
    const int n = IDX("MI_ZLC");
    // A null string leaves MI out of the parameters altogether, while "0" is passed on as a value;
    // the first test tries both.
    if (!mi.isNull())
        params[QStringLiteral("MI")] = mi;
    params[QStringLiteral("_@FK_FIELD")] = QStringLiteral("ID_REKORDU");
    params[QStringLiteral("_@FK_VALUE")] = QString::number(kRekord);
    auto f = std::make_unique<TfmZlcLst>(n, n, &params, nullptr);
    // The opening steps are called by hand, in the same order as in przeglad below. Refresh comes
    // last, after the parameters and the window are set up.
    f->Inicjalizuj();
    f->ChangeParams();
    f->AfterCreate();
    f->resize(900, 400);
    f->BeforeShow();
    f->OnShow();
    f->Refresh(0);
    return f;
}

// A template, because both list classes are read through their tvMain. The codes are sorted, so
// comparisons don't depend on the order of rows in the grid.
template <class T>
QStringList kody(const T &f)
{
    QStringList k;
    for (int r = 0; r < f.tvMain->rowCount(); ++r)
        k << f.tvMain->value(r, QStringLiteral("tvMainKOD")).toString();
    k.sort();
    return k;
}

// Column names carry the grid's prefix: "KOD" is looked up as "tvMainKOD". A column that is not
// found counts as not visible.
bool widoczna(const TfmZlcLst &f, const char *pole)
{
    const int k = f.tvMain->columnIndex(QStringLiteral("tvMain") + QLatin1String(pole));
    return k >= 0 && f.tvMain->column(k).visible;
}

// Fixture whose rows outlive the single test: they are made in the first SetUp and found again
// through the static members.
class ZlcLista : public Zalaczniki
{
protected:
    // Attachments of the record under MI_PRD: the user's own public and private ones, another user's
    // public and private ones, an older version, a photo; and one of another identifier.
    void SetUp() override
    {
        Zalaczniki::SetUp();
        // exchange returns the old value, so only the first test goes on to fill the table; a
        // second fill would double every code. The flag is set before the rows are made, so a
        // failed fill is not tried again.
        if (std::exchange(zalozone, true))
            return;
        mi = QString::number(IDX("MI_PRD"));
        const struct
        {
            const char *kod;
            int uzytkownik;
            int prywatny;
            int zdjecie;
            int miInne;
        } wiersze[] = {{"Moj", 1, 0, 0, 0},          {"MojPrywatny", 1, 1, 0, 0}, {"Obcy", 2, 0, 0, 0},
                       {"ObcyPrywatny", 2, 1, 0, 0}, {"Zdjecie", 1, 0, 1, 0},     {"InnyMi", 1, 0, 0, 1}};
        for (const auto &w : wiersze) {
            TAppMapa p{{QStringLiteral("ID_REKORDU"), QString::number(kRekord)},
                       {QStringLiteral("_FILE_NAME"), plik(QLatin1String(w.kod) + QStringLiteral(".txt"))},
                       {QStringLiteral("ZDJECIE_ASORTYMENTU"), QString::number(w.zdjecie)}};
            // Only InnyMi names an identifier here; the other rows leave it to dodaj.
            if (w.miInne)
                p[QStringLiteral("MI")] = QString::number(IDX("MI_KNT"));
            const int id = dodaj(p);
            ASSERT_GT(id, 0);
            // Code, user and private flag are written directly into the row after adding, which is
            // how rows of user 2 come about. The user goes into FK_UZT, a different column from
            // the owner one that the layout test changes.
            cat_test::wykonaj(
                QStringLiteral("UPDATE ZALACZNIKI SET KOD = '%1', FK_UZT = %2, ZLC_PRYWATNY = %3 WHERE ID = %4")
                    .arg(QLatin1String(w.kod))
                    .arg(w.uzytkownik)
                    .arg(w.prywatny)
                    .arg(id));
            if (QLatin1String(w.kod) == u"Moj") {
                moj = id;
                // The new version is made while the row still has the code Moj; only then is the
                // old row renamed to MojStary. In the other order, the newest version would not be
                // found under Moj.
                const int nowa = zlc().Operacja(LogZlc::opUtworzNowaWersjeZalacznika, nullptr, nullptr, id, nullptr);
                ASSERT_GT(nowa, 0);
                cat_test::wykonaj(QStringLiteral("UPDATE ZALACZNIKI SET KOD = 'MojStary' WHERE ID = %1").arg(id));
                moj = nowa;
            }
        }
    }

    // Static because gtest creates a new fixture object for each test, while the rows and their
    // ids must be remembered across them.
    static inline bool zalozone = false;
    static inline QString mi;
    static inline int moj = 0;
};

}   // namespace

TEST_F(ZlcLista, RowsFollowTheRightTheOwnerButtonAndTheIdentifier)
{
    cat_test::prawa(QStringLiteral("UPR_QVR_OPR"));
    auto f = lista(mi);
    // MojStary, Zdjecie and InnyMi are missing: an older version, a photo and a row of another
    // identifier.
    EXPECT_EQ(kody(*f), (QStringList{"Moj", "MojPrywatny", "Obcy", "ObcyPrywatny"}));
    EXPECT_FALSE(widoczna(*f, "STATUS"));
    EXPECT_TRUE(widoczna(*f, "KOD"));
    EXPECT_TRUE(f->btZapiszJako->isVisibleTo(f.get()));
    obraz(f.get(), "zalaczniki_lista");

    cat_test::prawa(QString());
    f = lista(mi);
    // Without the right, another user's private row drops out, while the user's own private one
    // stays.
    EXPECT_EQ(kody(*f), (QStringList{"Moj", "MojPrywatny", "Obcy"}));
    f->sbWszystkieZlc->click();   // released: only the user's own
    EXPECT_EQ(kody(*f), (QStringList{"Moj", "MojPrywatny"}));
    f->sbWszystkieZlc->click();
    EXPECT_EQ(kody(*f), (QStringList{"Moj", "MojPrywatny", "Obcy"}));

    // No identifier: every newest non-photo attachment of the record key.
    for (const QString &bez : {QStringLiteral("0"), QString()}) {
        // InnyMi joins in because the identifier no longer limits the rows. ObcyPrywatny is still
        // missing, since the right is still taken away.
        f = lista(bez);
        EXPECT_EQ(kody(*f), (QStringList{"InnyMi", "Moj", "MojPrywatny", "Obcy"}));
    }
}

TEST_F(ZlcLista, AnEmailListShowsOnlyTheFilesAndALayoutListItsLayouts)
{
    auto email = lista(QString::number(IDX("MI_EML")));
    // isVisibleTo tells whether the button would show if the list itself were shown, so the check
    // works without an open window.
    EXPECT_FALSE(email->sbEdytuj->isVisibleTo(email.get()));
    EXPECT_FALSE(email->paFiltrZlc->isVisibleTo(email.get()));
    EXPECT_FALSE(email->LMDPanelFill1->isVisibleTo(email.get()));
    for (const char *pole : {"KOD", "OPIS", "PRYWATNY", "WLASCICIEL"})
        EXPECT_FALSE(widoczna(*email, pole)) << pole;
    EXPECT_TRUE(widoczna(*email, "NAZWA_PLIKU"));

    const QString offset = AppIF->AppConst->Const(QStringLiteral("MAIN_INDEX_PIVOT_OFFSET"));
    // An identifier in the layouts' range, 7 above the pivot offset.
    const QString uklady = QString::number(offset.toInt() + 7);
    auto u = lista(uklady, {{QStringLiteral("ANALIZY_UKLADY"), QStringLiteral("1")}});
    EXPECT_FALSE(u->sbDodaj->isVisibleTo(u.get()));
    EXPECT_FALSE(u->btZapiszJako->isVisibleTo(u.get()));
    EXPECT_EQ(u->sbWszystkieZlc->text(), QStringLiteral("Wszystkie układy"));
    EXPECT_TRUE(widoczna(*u, "STATUS"));
    for (const char *pole : {"NAZWA_PLIKU", "ROZMIAR_PLIKU", "PRYWATNY"})
        EXPECT_FALSE(widoczna(*u, pole)) << pole;
    EXPECT_EQ(AppLog::vynValue(u->Params, QStringLiteral("_@TITLE")), QStringLiteral(" · UKŁADY ANALIZ · "));
    // A title given by the caller must win over the default one checked just above.
    auto tytul = lista(uklady, {{QStringLiteral("_@TITLE"), QStringLiteral("Moje")}});
    EXPECT_EQ(AppLog::vynValue(tytul->Params, QStringLiteral("_@TITLE")), QStringLiteral("Moje"));

    // Deleting another user's layout is refused before any question.
    const int uklad = dodaj({{QStringLiteral("MI"), uklady},
                             {QStringLiteral("ID_REKORDU"), QString::number(kRekord)},
                             {QStringLiteral("_FILE_NAME"), plik(QStringLiteral("l.ini"), "[A]\n")},
                             {QStringLiteral("PLIK_INI"), QStringLiteral("1")},
                             {QStringLiteral("ANALIZY_UKLADY"), QStringLiteral("1")}});
    ASSERT_GT(uklad, 0);
    cat_test::wykonaj(QStringLiteral("UPDATE ZALACZNIKI SET FK_ZLC_UZT_WLASCICIEL = 2 WHERE ID = %1").arg(uklad));
    TAppMapa p;
    // The id is passed directly, so it doesn't matter that this list was refreshed before the
    // layout was added.
    EXPECT_EQ(u->UsunRekord(uklad, &p), 0);
    EXPECT_EQ(komunikaty.lastText(),
              QStringLiteral("Nie można usunąć układu, ponieważ zalogowany użytkownik nie jest jego właścicielem."));
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM ZALACZNIKI WHERE ID = %1").arg(uklad)), 1);
    cat_test::wykonaj(QStringLiteral("DELETE FROM ZALACZNIKI WHERE ID = %1").arg(uklad));   // the record's lists
}

TEST_F(ZlcLista, AddingTakesTheListsKeysAndADoubleClickOpensTheFile)
{
    cat_test::prawa(QStringLiteral("UPR_QVR_OPR"));
    auto f = lista(mi);
    odpowiedz = plik(QStringLiteral("nowy.txt"));
    TAppMapa w;
    TAppMapa p;
    // Both maps are empty, so the identifier and record key checked below can only come from the
    // list's own parameters.
    const int id = f->DodajRekord(&w, &p);
    ASSERT_GT(id, 0);
    ASSERT_EQ(formularze.size(), 1U);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT MI || '/' || ID_REKORDU FROM ZALACZNIKI WHERE ID = %1").arg(id)),
              mi + QStringLiteral("/%1").arg(kRekord));

    // The double click writes the current row's file into the temporary folder and opens it.
    f->Refresh(moj);
    // The double click acts on the current row, so the test stops if Refresh did not land on the
    // newest version of Moj.
    ASSERT_EQ(f->BiezaceId(), moj);
    f->Dwuklik();
    ASSERT_EQ(otwarte.size(), 1U);
    EXPECT_TRUE(otwarte[0].endsWith(QStringLiteral("/Moj.txt")));
    // Removes the added row, which has the shared record key and would otherwise appear in the
    // other tests' lists.
    cat_test::wykonaj(QStringLiteral("DELETE FROM ZALACZNIKI WHERE ID = %1").arg(id));
}

namespace {

// Unlike lista, passes neither an identifier nor a record key, so the list is not bound to one
// record.
std::unique_ptr<TfmGlbZlcLst> przeglad(TAppMapa params = {})
{
    const int n = IDX("MI_ZLC");
    auto f = std::make_unique<TfmGlbZlcLst>(n, n, &params, nullptr);
    f->Inicjalizuj();
    f->ChangeParams();
    f->AfterCreate();
    f->resize(1000, 400);
    f->BeforeShow();
    f->OnShow();
    f->Refresh(0);
    return f;
}

// Tests for single codes instead of the whole list, because the overview can also show rows that
// other tests left in the table.
bool ma(const QStringList &kody, const char *kod)
{
    return kody.contains(QLatin1String(kod));
}

}   // namespace

TEST_F(ZlcLista, TheOverviewListsNewestVisibleVersionsBelowSevenThousand)
{
    // 6999 and 7000 lie on either side of the limit: the first must be listed, the second not.
    // MI_DZC is a further identifier that must stay out.
    for (const auto &[kod, identyfikator] :
         {std::pair{"Przeglad7000", 7000}, {"Przeglad6999", 6999}, {"PrzegladDzc", IDX("MI_DZC")}}) {
        const int id = dodaj({{QStringLiteral("MI"), QString::number(identyfikator)},
                              {QStringLiteral("_FILE_NAME"), plik(QStringLiteral("p.txt"))}});
        ASSERT_GT(id, 0);
        cat_test::wykonaj(
            QStringLiteral("UPDATE ZALACZNIKI SET KOD = '%1' WHERE ID = %2").arg(QLatin1String(kod)).arg(id));
    }
    cat_test::prawa(QStringLiteral("UPR_QVR_OPR"));
    auto f = przeglad();
    QStringList k = kody(*f);
    for (const char *jest : {"Moj", "MojPrywatny", "Obcy", "ObcyPrywatny", "InnyMi", "Przeglad6999"})
        EXPECT_TRUE(ma(k, jest)) << jest;
    for (const char *brak : {"MojStary", "Zdjecie", "Przeglad7000", "PrzegladDzc"})
        EXPECT_EQ(ma(k, brak), QLatin1String(brak) == u"Zdjecie") << brak;   // photos are attachments here
    EXPECT_EQ(AppLog::vynValue(f->Params, QStringLiteral("_@TITLE")), QStringLiteral(" · ZAŁĄCZNIKI · "));
    EXPECT_EQ(AppLog::vynValue(f->Params, QStringLiteral("_@MULTISELECT")), QStringLiteral("1"));
    EXPECT_FALSE(f->sbDodaj->isVisibleTo(f.get()));
    obraz(f.get(), "zalaczniki_przeglad");

    cat_test::prawa(QString());
    // Both entries differ from the defaults checked above, which shows that values given by the
    // caller are kept.
    f = przeglad(
        {{QStringLiteral("_@TITLE"), QStringLiteral("Pliki")}, {QStringLiteral("_@MULTISELECT"), QStringLiteral("0")}});
    k = kody(*f);
    EXPECT_FALSE(ma(k, "ObcyPrywatny"));
    EXPECT_TRUE(ma(k, "Obcy"));
    EXPECT_TRUE(ma(k, "MojPrywatny"));
    EXPECT_EQ(AppLog::vynValue(f->Params, QStringLiteral("_@TITLE")), QStringLiteral("Pliki"));
    EXPECT_EQ(AppLog::vynValue(f->Params, QStringLiteral("_@MULTISELECT")), QStringLiteral("0"));
    f->sbWszystkieZlc->click();
    k = kody(*f);
    EXPECT_FALSE(ma(k, "Obcy"));
    EXPECT_TRUE(ma(k, "Moj"));

    // A double click writes the file and hands it to the shell.
    f->Refresh(moj);
    ASSERT_EQ(f->BiezaceId(), moj);
    f->Dwuklik();
    ASSERT_EQ(otwarte.size(), 1U);
    EXPECT_TRUE(otwarte[0].endsWith(QStringLiteral("/Moj.txt")));
}
