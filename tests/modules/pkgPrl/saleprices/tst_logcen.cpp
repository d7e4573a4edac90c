// SPDX-License-Identifier: GPL-3.0-or-later
// The logic of sale prices and price lists: the keys from their generators, the texts of LogCen's
// codes, the bulk edit through the edit opener of MI_CEN_ (a recording opener until its form is
// built) with this object's number and the caller's maps, and the rights each command asks.

#include "MessageRecorder.h"
#include "PrlTestSupport.h"
#include "uLogCen.h"
#include "uLogCnn.h"

namespace {

using namespace prl_test;

TEST(LogCen, KluczeZGeneratorow)
{
    aplikacja();
    LogCen cen;
    LogCnn cnn;
    const int g = liczba(QStringLiteral("SELECT GEN_ID(G_CEN_ID, 0) FROM RDB$DATABASE"));
    EXPECT_EQ(cen.NewPKValue().toInt(), g + 1);
    const int n = liczba(QStringLiteral("SELECT GEN_ID(G_CNN_ID, 0) FROM RDB$DATABASE"));
    EXPECT_EQ(cnn.NewPKValue().toInt(), n + 1);
}

TEST(LogCen, TekstyKodow)
{
    aplikacja();
    LogCen cen;
    const struct
    {
        int kod;
        const char *tekst;
    } kody[] = {{-755, "Nieznany błąd - nie można zapisać cen!"},
                {-301, "Nie przypisano cen Kontrahentowi!"},
                {-302, ""},
                {0, ""},
                {1, ""}};
    for (const auto &k : kody)
        EXPECT_EQ(cen.ListaBledow(k.kod, QString()), QString::fromUtf8(k.tekst)) << k.kod;
}

TEST(LogCen, EdytujWieleOtwieraFormeZbiorcza)
{
    aplikacja();
    const int n = IDX("MI_CEN_");
    struct Wywolanie
    {
        int indeks = 0;
        bool edycja = false;
        QString id;
        TAppMapa params, wartosci;
    } w;
    int ile = 0;
    AppIF->Edits.InsOvr(
        n, [&](int indeks, bool edycja, const QString &id, TAppMapa *params, TAppMapa *wartosci, QWidget *) {
            ++ile;
            w = {indeks, edycja, id, params ? *params : TAppMapa(), wartosci ? *wartosci : TAppMapa()};
            return 7;
        });
    LogCen cen;
    TAppMapa params{{QStringLiteral("_@PK_LIST"), QStringLiteral("11,12")}};
    TAppMapa wartosci{{QStringLiteral("FK_CNN"), QStringLiteral("3")}};
    EXPECT_EQ(cen.EdytujWiele(&params, &wartosci, nullptr), 7);
    EXPECT_EQ(ile, 1);
    EXPECT_EQ(w.indeks, kCen);
    EXPECT_TRUE(w.edycja);
    EXPECT_EQ(w.id, QStringLiteral("0"));
    EXPECT_EQ(w.params, params);
    EXPECT_EQ(w.wartosci, wartosci);

    // Without the right nothing opens.
    prawa(QString());
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    EXPECT_LE(cen.EdytujWiele(&params, &wartosci, nullptr), 0);
    EXPECT_EQ(ile, 1);
    EXPECT_EQ(komunikaty.count(), 1);
    prawa(vyn::test::PrawaLogiki());
    AppIF->Edits.Del(n);
}

TEST(LogCen, PrawaPolecen)
{
    aplikacja();
    LogCen cen;
    LogCnn cnn;
    for (TLog *log : {static_cast<TLog *>(&cen), static_cast<TLog *>(&cnn)})
        for (auto p : {TLog::Polecenie::Dodaj, TLog::Polecenie::Edytuj, TLog::Polecenie::Usun})
            EXPECT_EQ(log->KodPrawa(p, QStringLiteral("1"), nullptr),
                      log == &cen ? QStringLiteral("UPR_SPR_ECNSP") : QStringLiteral("UPR_SPR_CNN"));
}

}   // namespace
