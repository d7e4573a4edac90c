// SPDX-License-Identifier: GPL-3.0-or-later
// The style repository of the package: built-in styles and sheet, GetStyle, SetUpStyles, files,
// and what happens after the repository is freed.
#include "DomainTest.h"
#include "Style.h"
#include "uvynBase.h"
#include "uvynInterface.h"
#include "uvynStyleRepository.h"

#include <QFile>
#include <QTemporaryDir>

using vyn::widgets::StyleSlot;

namespace {

// Tests the style repository through its static functions, which work on one repository shared by
// the whole program. The fixture frees it before and after each test, so a style added in one test
// cannot turn up in the next. A test then fills it by init, addStyle, a SetUpStyles action or a
// saved file, and looks styles and sheets up by name, where null means that the name is not there.
class Styles : public DomainTest
{
protected:
    Styles() { TvynStyleRepository::freeRepository(); }
    ~Styles() override { TvynStyleRepository::freeRepository(); }
};

TEST_F(Styles, InitGivesTheBuiltInStylesAndTheme)
{
    TvynStyleRepository::init();
    const vyn::widgets::Style *s1 = TvynStyleRepository::getStyle("sStyle1");
    ASSERT_NE(s1, nullptr);
    EXPECT_TRUE(s1->font.bold());
    EXPECT_EQ(s1->font.family(), "MS Sans Serif");
    EXPECT_EQ(s1->font.pointSize(), 8);
    const vyn::widgets::StyleSheet *theme = TvynStyleRepository::getStyleSheet("vyn_theme");
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->style(StyleSlot::ContentEven)->background(), QColor(248, 251, 252));
    EXPECT_EQ(theme->style(StyleSlot::ContentOdd)->background(), QColor(234, 240, 242));
    EXPECT_EQ(theme->style(StyleSlot::Selection)->name, "sACTIVE");
    // The same pointer, not just an equal style: the sheet refers to the repository's own sStyle1
    // object.
    EXPECT_EQ(theme->style(StyleSlot::Footer), s1);
    TvynStyleRepository::init();   // nothing twice
    EXPECT_EQ(TvynStyleRepository::repository()->styleCount(), 5);

    // s1 and theme are not used after this. A lookup in the freed repository gives null and does
    // not bring the built-in styles back; addStyle starts again from nothing, so the count below
    // is 1 and not 6.
    TvynStyleRepository::freeRepository();
    EXPECT_EQ(TvynStyleRepository::getStyle("sStyle1"), nullptr);
    EXPECT_EQ(TvynStyleRepository::getStyleSheet("vyn_theme"), nullptr);
    TvynStyleRepository::addStyle(*TvynBase::ParseToTvynMap("STYLE_NAME=nowy:STYLE_FONT_STYLE_ITALIC=0:", ':'));
    ASSERT_NE(TvynStyleRepository::getStyle("nowy"), nullptr);
    // The value given was 0 and the font is still italic, so a 0 does not switch this attribute
    // off.
    EXPECT_TRUE(TvynStyleRepository::getStyle("nowy")->font.italic());
    EXPECT_EQ(TvynStyleRepository::repository()->styleCount(), 1);
}

TEST_F(Styles, GetStyleFillsTheObjectMap)
{
    TvynStyleRepository::init();
    TvynMap<QString> params;
    params.Ins("STYLE_HEADER", "brak");
    params.Ins("STYLE_SELECTION", "sACTIVE");
    params.Ins("STYLE_SHEET", "vyn_theme");
    TvynMap<QObject *> objects;
    objects.Ins("_OBJECT_STYLE_SELECTION", nullptr);   // kept: entries are only inserted
    EXPECT_EQ(GetStyle().Action(&params, &objects), 1);
    ASSERT_TRUE(objects.Exs("_OBJECT_STYLE_HEADER"));
    // No key is passed: the value is that of the entry the Exs call above has just found, so the
    // two calls must stay together. It is null because no style is named brak.
    EXPECT_EQ(objects.Val(), nullptr);
    EXPECT_EQ(objects.Val("_OBJECT_STYLE_SELECTION"), nullptr);
    EXPECT_EQ(objects.Val("_OBJECT_STYLE_SHEET"), TvynStyleRepository::getStyleSheet("vyn_theme"));
    EXPECT_FALSE(objects.Exs("_OBJECT_STYLE_FOOTER"));
}

TEST_F(Styles, SetUpStylesNeedsAnOwner)
{
    SetUpStyles setUp(*registry().Log);
    TvynMap<QString> params;
    TvynMap<QObject *> objects;
    EXPECT_EQ(setUp.Action(&params, &objects), -1);
    EXPECT_EQ(messages.lastText(), "Brak Owner w SetUpStyles");
    EXPECT_TRUE(loggedError("Brak Owner w SetUpStyles"));
    // The refused call also left the repository without the built-in styles.
    EXPECT_EQ(TvynStyleRepository::getStyle("sACTIVE"), nullptr);
    QObject owner;
    objects.Ins("OWNER", &owner);
    EXPECT_EQ(setUp.Action(&params, &objects), 1);
    EXPECT_NE(TvynStyleRepository::getStyle("sACTIVE"), nullptr);
}

TEST_F(Styles, SavedSheetsReplaceTheFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("style.ini");
    {
        // The inner block closes the file, and so flushes it, before saveStyleSheet writes to the
        // same path.
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("[X]\nClass=TcxGridTableViewStyleSheet\nName=stary\n");
    }
    TvynStyleRepository::init();
    ASSERT_TRUE(TvynStyleRepository::saveStyleSheet(file));
    // Freed so that whatever is found below came from the file.
    TvynStyleRepository::freeRepository();
    // Asking for a class other than the saved one loads no sheet.
    TvynStyleRepository::loadStyleSheet(file, "TcxTreeListStyleSheet");
    EXPECT_EQ(TvynStyleRepository::repository()->styleSheetCount(), 0);
    TvynStyleRepository::loadStyleSheet(file, "TcxGridTableViewStyleSheet");
    EXPECT_EQ(TvynStyleRepository::repository()->styleSheetCount(), 1);
    EXPECT_EQ(TvynStyleRepository::getStyleSheet("stary"), nullptr);
    const vyn::widgets::StyleSheet *theme = TvynStyleRepository::getStyleSheet("vyn_theme");
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->style(StyleSlot::Header)->background(), QColor(192, 192, 192));
}

}   // namespace
