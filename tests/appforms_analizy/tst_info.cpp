// SPDX-License-Identifier: GPL-3.0-or-later
// The information panel: its title and the three lists it requests, in order, with their keys.

#include "AnalizyTestSupport.h"

#include "MessageRecorder.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "ufmInfo.h"
#include "uxfmListaBazowa.h"

namespace {

using namespace analizy_test;

// One recorded creator call. The parameters are held by value, so they can still be compared after
// the panel has finished with its own map.
struct Prosba
{
    int lista;
    int logika;
    int sql;
    TAppMapa params;
};

// SetUp registers a creator for each of the three list ids in AppIF->ListFrames. Opening the panel
// calls them, and each call lands in prosby in the order made, which is how the tests see the
// sequence.
class Info : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { prepare(); }

    void SetUp() override
    {
        for (const char *lista : {"MI_SRW_INFO", "MI_SZG_INFO", "MI_PWD"}) {
            // Captured by value below, so that each creator records the id it was registered under
            // and not just the ids it is passed.
            const int n = id(lista);
            // The notifications' creator makes a frame that is no list.
            const bool zwykla = n == id("MI_PWD");
            AppIF->ListFrames.InsOvr(
                n, [this, n, zwykla](int logika, int sql, TAppMapa *p, QWidget *rodzic) -> TvynFrame * {
                    prosby.push_back({n, logika, sql, p ? *p : TAppMapa()});
                    if (zwykla)
                        return new TvynFrame(rodzic);
                    // The list frame takes a TvynMap, not a TAppMapa, so the recorded parameters
                    // are copied over entry by entry.
                    TvynMap<QString> kopia;
                    for (const auto &[k, v] : prosby.back().params)
                        kopia.Ins(k, v);
                    return new TxfmListaBazowa(kopia, {}, rodzic);
                });
        }
    }

    void TearDown() override
    {
        // The creators capture this fixture, so they must leave the shared registry before it is
        // destroyed.
        for (const char *lista : {"MI_SRW_INFO", "MI_SZG_INFO", "MI_PWD"})
            AppIF->ListFrames.Del(id(lista));
    }

    static std::unique_ptr<TfmInfo> otworz(const TAppMapa &params = {})
    {
        auto f = std::make_unique<TfmInfo>(mapa(params), TvynMap<QObject *>(), nullptr);
        f->AfterCreate();
        return f;
    }

    std::vector<Prosba> prosby;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

}   // namespace

TEST_F(Info, TrzyListyWKolejnosci)
{
    auto f = otworz();
    // An assertion that ends the test, because the loop below indexes prosby by position.
    ASSERT_EQ(prosby.size(), 3u);
    const struct
    {
        const char *lista;
        // The logic id also serves as the SQL id. It differs from the list id in the first two
        // rows: MI_SRW_INFO is requested with MI_SRW for both.
        const char *logika;
        TAppMapa params;
    } oczekiwane[] = {
        {"MI_SRW_INFO", "MI_SRW", {{"_@HIDE_TITLE", "1"}, {"_@DISABLE_EDITING", "1"}}},
        {"MI_SZG_INFO", "MI_SZG", {{"_@HIDE_TITLE", "1"}, {"_@DISABLE_EDITING", "1"}}},
        {"MI_PWD", "MI_PWD", {{"_@HIDE_TITLE", "1"}, {"_@MULTISELECT", "1"}, {"_@CHECK", "1"}}},
    };
    for (std::size_t i = 0; i < std::size(oczekiwane); ++i) {
        const auto &o = oczekiwane[i];
        EXPECT_EQ(prosby[i].lista, id(o.lista)) << i;
        EXPECT_EQ(prosby[i].logika, id(o.logika)) << i;
        EXPECT_EQ(prosby[i].sql, id(o.logika)) << i;
        EXPECT_EQ(prosby[i].params, [&o] {
            TAppMapa m = o.params;
            // The main index is the id of the list itself, written as text: the first row expects
            // id("MI_SRW_INFO"), not id("MI_SRW"). It is added here because the table holds only
            // the fixed parameters.
            m[QStringLiteral("_@MAIN_INDEX")] = QString::number(id(o.lista));
            return m;
        }()) << i;
    }
    // The lists docked into their groups; the frame that is no list left out.
    EXPECT_NE(qobject_cast<TxfmListaBazowa *>(f->lciSrw->control()), nullptr);
    EXPECT_NE(qobject_cast<TxfmListaBazowa *>(f->lciSzg->control()), nullptr);
    EXPECT_EQ(f->lciPwd->control(), nullptr);
    EXPECT_EQ(f->lcgSzg->caption(), QStringLiteral("Zgłoszenia awarii"));
    EXPECT_EQ(f->lcgSrw->caption(), QStringLiteral("Zlecenia"));
    EXPECT_EQ(f->lcgPwd->caption(), QStringLiteral("Powiadomienia"));
}

TEST_F(Info, Tytul)
{
    EXPECT_EQ(otworz()->getTitle(), QStringLiteral(" · PANEL INFORMACYJNY · "));
    EXPECT_EQ(otworz({{"TITLE", ""}})->getTitle(), QString()) << "an empty title stays empty";
    EXPECT_EQ(otworz({{"TITLE", "Info"}})->getTitle(), QStringLiteral("Info"));
}

TEST_F(Info, BezTworcowPusteGrupy)
{
    // Removes the creators early, so the panel finds none for its lists. The framework runs
    // TearDown again after the test, so Del also meets ids that are already gone.
    TearDown();
    auto f = otworz();
    for (const vyn::widgets::LayoutItem *e : {f->lciSrw, f->lciSzg, f->lciPwd})
        EXPECT_EQ(e->control(), nullptr);
}
