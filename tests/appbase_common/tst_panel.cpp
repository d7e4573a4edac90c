// SPDX-License-Identifier: GPL-3.0-or-later
// The panel frame: its title and which presentation action runs when.
#include "FrameHostSupport.h"
#include "ufmPanel.h"

#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Records the presentations built and the panel each was given.
class Presentation : public TvynAction
{
public:
    explicit Presentation(const QString &name) : TvynAction(name) {}
    QVariant Action(TvynParametry *p) override
    {
        // Keeps only the pointer, so an entry may be compared only while its panel is still alive.
        owners << p->Obiekty.Val(QStringLiteral("OWNER"));
        return 1;
    }
    QList<QObject *> owners;
};

class Panel : public testing::Test
{
protected:
    // The two actions are registered once for the whole suite and shared by its tests. commonIF()
    // comes first because the registration goes through IF.
    static void SetUpTestSuite()
    {
        commonIF();
        s_default = vynNew<Presentation>(QStringLiteral("TARVO_PREZENTACJA_REJESTRATORY"));
        s_named = vynNew<Presentation>(QStringLiteral("PREZENTACJA_HALI"));
        IF->ActReg(s_default->getNazwa(), s_default);
        IF->ActReg(s_named->getNazwa(), s_named);
    }
    void SetUp() override
    {
        // The actions outlive each test, so without this the owners seen by one test would still
        // be listed in the next.
        s_default->owners.clear();
        s_named->owners.clear();
    }
    static inline Presentation *s_default = nullptr;
    static inline Presentation *s_named = nullptr;
};

TEST_F(Panel, NumbersFormShowsTheDefaultPresentation)
{
    QWidget parent;
    // The title "nie" is not shown as it stands: the panel is expected to use its own title
    // instead, while "Hala 2" in the next test is taken over unchanged.
    std::map<QString, QString> params{{"TITLE", "nie"}};
    TfmPanel panel(1, 2, &params, &parent);
    panel.AfterCreate();
    panel.BeforeShow();
    // Construction, AfterCreate() and BeforeShow() must leave the default presentation alone; it
    // is OnShow() that runs it, once, with Panel1 as the owner.
    EXPECT_TRUE(s_default->owners.isEmpty());
    panel.OnShow();
    EXPECT_EQ(panel.getTitle(), QStringLiteral(" · RCP · "));
    EXPECT_EQ(s_default->owners, QList<QObject *>{panel.Panel1});
    EXPECT_TRUE(s_named->owners.isEmpty());
    EXPECT_EQ(panel.sbDostawcyDodaj->toolTip(), QStringLiteral("Dodaj nowy rekord"));
}

TEST_F(Panel, NamedPresentationIsBuiltAtOnce)
{
    QWidget parent;
    TvynMap<QString> params;
    params.Ins(QStringLiteral("ZDEFINIOWANA_PREZENTACJA"), QStringLiteral("PREZENTACJA_HALI"));
    params.Ins(QStringLiteral("TITLE"), QStringLiteral("Hala 2"));
    TfmPanel panel(params, {}, &parent);
    // Checked straight after construction: a named presentation does not wait for OnShow().
    EXPECT_EQ(s_named->owners, QList<QObject *>{panel.Panel1});
    EXPECT_EQ(panel.parentWidget(), &parent);
    panel.AfterCreate();
    panel.OnShow();
    EXPECT_EQ(panel.getTitle(), QStringLiteral("Hala 2"));
    // A panel with a named presentation must not get the default one as well when it is shown.
    EXPECT_TRUE(s_default->owners.isEmpty());

    TvynMap<QString> untitled;
    // No action is registered under this name, so Panel1 stays without children, and with no TITLE
    // given the title is empty.
    untitled.Ins(QStringLiteral("ZDEFINIOWANA_PREZENTACJA"), QStringLiteral("NIKT_NIE_ZAREJESTROWAL"));
    TfmPanel empty(untitled, {}, nullptr);
    empty.AfterCreate();
    empty.OnShow();
    EXPECT_EQ(empty.getTitle(), QString());
    EXPECT_TRUE(empty.Panel1->children().isEmpty());
}

}   // namespace
