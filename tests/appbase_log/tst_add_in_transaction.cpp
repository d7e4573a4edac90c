// SPDX-License-Identifier: GPL-3.0-or-later
// Adding a record that owns dependent rows in a transaction of its own: blank insert, the edit form
// in edit mode on the new key, commit only on a positive result.
#include "LogTestSupport.h"
#include "MessageRecorder.h"
#include "uLog.h"
#include "uLogDodajWTransakcji.h"
#include "uLogPrzeniesienie.h"
#include "uvynView.h"
#include "FbStatement.h"
#include "uvynDbTechIBC.h"

#include <functional>
#include <stdexcept>

using namespace logtest;

namespace {

// Blank records of the test machines; a NAZWA of "odmowa" makes the insert refuse with -7.
class LogDodawania : public TLog
{
public:
    LogDodawania() : TLog(Maszyny) { UstawPrawa(BezPrawa); }

    QString NewPKValue() override { return AppLog::GenId(QStringLiteral("P_TLM_ID")); }
    int WstawPustyRekord(TAppMapa *wartosci, TAppMapa *) override
    {
        if (AppLog::vynValue(wartosci, QStringLiteral("NAZWA")) == QLatin1String("odmowa"))
            return -7;
        QString pole;
        return Zapisz(false, QStringLiteral("0"), pole, wartosci, false, true);
    }
};

// What the scripted form saw when it was opened.
struct Wywolanie
{
    bool edycja = false;
    QString id, nowy;
    bool widocznyDlaFormularza = false;
    bool widocznyZZewnatrz = true;
    bool przelaczony = false;
};

class AddInTransaction : public LogTest
{
protected:
    void TearDown() override { AppIF->Edits.Del(Maszyny); }

    // Registers a form that records its call, saves one more record through the logic object
    // (a dependent row) and answers with what `odpowiedz` returns.
    void formularz(std::function<int()> odpowiedz)
    {
        AppIF->Edits.InsOvr(
            Maszyny, [this, odpowiedz](int, bool edycja, const QString &id, TAppMapa *params, TAppMapa *, QWidget *) {
                wywolanie.edycja = edycja;
                wywolanie.id = id;
                wywolanie.nowy = AppLog::vynValue(params, QStringLiteral("NOWY"));
                wywolanie.przelaczony = table(Maszyny)->getDbT() != AppDM->DbT;
                TAppMapa rekord;
                table(Maszyny)->SelectRecordPk(&rekord, id, true);
                wywolanie.widocznyDlaFormularza = AppLog::vynValue(&rekord, QStringLiteral("ID")) == id;
                wywolanie.widocznyZZewnatrz = machines(QStringLiteral("ID = ") + id) == 1;
                TAppMapa zalezny{{QStringLiteral("NAZWA"), QStringLiteral("zależny ") + id}};
                QString pole;
                log.Zapisz(false, QStringLiteral("0"), pole, &zalezny, false, true);
                return odpowiedz();
            });
    }

    static int machines(const QString &where)
    {
        return count(QStringLiteral("SELECT COUNT(*) FROM T_LOG_MASZYNY WHERE ") + where);
    }

    LogDodawania log;
    Wywolanie wywolanie;
};

TEST_F(AddInTransaction, CommitsTheBlankRowAndTheFormsWorkOnlyOnAPositiveResult)
{
    struct Przypadek
    {
        const char *nazwa;
        std::function<int()> odpowiedz;
        int wynik;   // 0: the form's answer
        bool zapisane;
    };
    const Przypadek przypadki[] = {
        {"confirmed", [] { return 5; }, 5, true},
        {"cancelled", [] { return 0; }, 0, false},
        {"refused", [] { return -3; }, -3, false},
        {"throwing", []() -> int { throw std::runtime_error("formularz"); }, -1, false},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        formularz(p.odpowiedz);
        wywolanie = {};
        const QString nazwa = QStringLiteral("dodany ") + QLatin1String(p.nazwa);
        TAppMapa params;
        TAppMapa wartosci{{QStringLiteral("NAZWA"), nazwa}};
        EXPECT_EQ(DodajWTransakcji(log, &params, &wartosci, nullptr), p.wynik);
        EXPECT_TRUE(wywolanie.edycja);
        EXPECT_EQ(wywolanie.nowy, QStringLiteral("1"));
        EXPECT_TRUE(wywolanie.przelaczony);
        EXPECT_TRUE(wywolanie.widocznyDlaFormularza);
        EXPECT_FALSE(wywolanie.widocznyZZewnatrz);
        EXPECT_EQ(params[QStringLiteral("NOWY")], QStringLiteral("1"));
        EXPECT_EQ(table(Maszyny)->getDbT(), AppDM->DbT);
        const int zapisane = p.zapisane ? 1 : 0;
        EXPECT_EQ(machines(QStringLiteral("ID = %1 AND NAZWA = '%2'").arg(wywolanie.id, nazwa)), zapisane);
        EXPECT_EQ(machines(QStringLiteral("NAZWA = 'zależny %1'").arg(wywolanie.id)), zapisane);
    }
}

TEST_F(AddInTransaction, AFailedBlankInsertOpensNoForm)
{
    bool otwarty = false;
    AppIF->Edits.InsOvr(Maszyny, [&](int, bool, const QString &, TAppMapa *, TAppMapa *, QWidget *) {
        otwarty = true;
        return 1;
    });
    TAppMapa wartosci{{QStringLiteral("NAZWA"), QStringLiteral("odmowa")}};
    EXPECT_EQ(DodajWTransakcji(log, nullptr, &wartosci, nullptr), -7);
    EXPECT_FALSE(otwarty);
    EXPECT_EQ(table(Maszyny)->getDbT(), AppDM->DbT);

    AppIF->Edits.Del(Maszyny);
    MessageRecorder messages{MessageRecorder::Expecting};
    TAppMapa bezFormularza{{QStringLiteral("NAZWA"), QStringLiteral("bez formularza")}};
    EXPECT_EQ(DodajWTransakcji(log, nullptr, &bezFormularza, nullptr), -1);
    EXPECT_EQ(machines(QStringLiteral("NAZWA = 'bez formularza'")), 0);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Ta funkcja nie jest jeszcze dostępna w tym programie.")});
}

TEST_F(AddInTransaction, AFailedCommitIsAFailure)
{
    // The form marks its transaction so that the commit trigger of sql/020_failing_commit.sql raises.
    formularz([] {
        auto *dbt = static_cast<TvynDbTechIBC *>(table(Maszyny)->getDbT());
        vyn::fb::FbStatement st(*dbt->MainConnection());
        const bool oznaczona =
            st.prepare(dbt->getTransaction(),
                       QStringLiteral("EXECUTE BLOCK AS DECLARE X INTEGER; BEGIN "
                                      "X = RDB$SET_CONTEXT('USER_TRANSACTION', 'TST_FAIL_COMMIT', '1'); END"))
            && st.execute(dbt->getTransaction());
        return oznaczona ? 9 : -100;
    });
    TAppMapa wartosci{{QStringLiteral("NAZWA"), QStringLiteral("nieudane zatwierdzenie")}};
    MessageRecorder messages{MessageRecorder::Expecting};
    EXPECT_EQ(DodajWTransakcji(log, nullptr, &wartosci, nullptr), -1);
    EXPECT_EQ(messages.texts(), QStringList{serverError("-836/335544517")});   // the test's commit refusal
    EXPECT_EQ(machines(QStringLiteral("NAZWA = 'nieudane zatwierdzenie'")), 0);
    EXPECT_EQ(table(Maszyny)->getDbT(), AppDM->DbT);
}

// The records a logic object lists move onto its back-end, each by its kind; a record not built is
// skipped, one not listed stays, and no back-end moves nothing.
TEST_F(AddInTransaction, TheListedRecordsMoveOntoTheBackEnd)
{
    constexpr int kWidok = IDX("MI_MSZ");
    constexpr int kBrak = 999'999;
    TvynView widok(QStringLiteral("T_LOG_PROSTA"), vyn::dict::fieldMap(detail::prosta), QStringLiteral("ID"),
                   AppDM->DbE, AppDM->DbT);
    AppIF->Views.InsOvr(kWidok, &widok);
    constexpr TPrzeniesienie kLista[] = {
        {TPrzeniesienie::Tabela, Maszyny}, {TPrzeniesienie::Widok, kWidok},    {TPrzeniesienie::Procedura, ProcWynik},
        {TPrzeniesienie::Tabela, kBrak},   {TPrzeniesienie::Procedura, kBrak},
    };
    const auto tech = [&] {
        return QList<TvynDbTech *>{table(Maszyny)->getDbT(), widok.getDbT(), AppIF->Procs.Val(ProcWynik)->getDbT(),
                                   table(Prosta)->getDbT()};
    };
    TvynDbTechIBC *t = AppDM->NewDbT<TvynDbTechIBC>(false);
    ASSERT_NE(t, nullptr);
    PrzeniesRekordy(kLista, nullptr);
    EXPECT_EQ(tech(), QList<TvynDbTech *>(4, AppDM->DbT));
    PrzeniesRekordy(kLista, t);
    EXPECT_EQ(tech(), (QList<TvynDbTech *>{t, t, t, AppDM->DbT}));
    PrzeniesRekordy(kLista, AppDM->DbT);
    EXPECT_EQ(tech(), QList<TvynDbTech *>(4, AppDM->DbT));
    AppIF->Views.Del(kWidok);
    EXPECT_EQ(AppDM->DeleteDbT(t), 1);
}

}   // namespace
