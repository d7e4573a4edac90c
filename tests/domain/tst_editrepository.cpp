// SPDX-License-Identifier: GPL-3.0-or-later
// The edit repository facade: items from descriptions in their key order, look-ups by exact
// name, display formats, and the three actions.
#include "DomainTest.h"
#include "EditItem.h"
#include "uvynEditRepository.h"
#include "uvynInterface.h"
#include "uvynParametry.h"

using vyn::widgets::EditItem;
using vyn::widgets::EditKind;

namespace {

// Runs the static facade against a repository of its own for each test. The constructor points the
// facade at `repo`, the tests add items from key/value descriptions, and they read them back by
// name or through the registered actions.
class EditRepositoryFacade : public DomainTest
{
protected:
    // The repository logs to the registry registered last; another suite's registry may be that one.
    EditRepositoryFacade()
    {
        TvynEditRepository::setRepository(&repo);
        TvynEditRepository::setLog(registry().Log.get());
    }
    // The body runs before `repo` is destroyed, so the facade never keeps a pointer to a dead
    // repository.
    ~EditRepositoryFacade() override { TvynEditRepository::setRepository(nullptr); }

    // Adds an item from the description and returns what the repository then holds under its name.
    // The result is null when no item was made, and also when the description has no NAZWA to look
    // up.
    EditItem *add(std::initializer_list<std::pair<const char *, const char *>> keys)
    {
        TvynMap<QString> opis;
        for (const auto &[k, v] : keys)
            opis.Ins(QString::fromLatin1(k), QString::fromUtf8(v));
        TvynEditRepository::add(&opis);
        // `Exs` has to come first: `Val()` without a key reads the entry that `Exs` has just
        // found.
        return opis.Exs(QStringLiteral("NAZWA")) ? TvynEditRepository::get(opis.Val()) : nullptr;
    }

    vyn::widgets::EditRepository repo;
};

TEST_F(EditRepositoryFacade, DisplayFormatsFromDecimalPlaces)
{
    // A null `miejsca` or `format` leaves that key out of the description, which is not the same
    // as giving an empty text.
    struct Case
    {
        const char *rodzaj, *miejsca, *format, *oczekiwany;
    };
    // Four places give four zeros in both the positive and the negative part, and zero places
    // still keep the decimal point. An explicit DISPLAY_FORMAT wins over DECIMAL_PLACES.
    const Case cases[] = {
        {"TcxCurrencyEditProperties", "4", nullptr, ",0.0000;-,0.0000"},
        {"TcxCurrencyEditProperties", "4", "0.0", "0.0"},
        {"TcxCurrencyEditProperties", "0", nullptr, ",0.;-,0."},
        {"TcxCalcEditProperties", nullptr, "#,##0.00", "#,##0.00"},
    };
    for (const Case &c : cases) {
        TvynMap<QString> opis;
        opis.Ins(QStringLiteral("RODZAJ"), QString::fromLatin1(c.rodzaj));
        opis.Ins(QStringLiteral("NAZWA"), QStringLiteral("x"));
        if (c.miejsca)
            opis.Ins(QStringLiteral("DECIMAL_PLACES"), QString::fromLatin1(c.miejsca));
        if (c.format)
            opis.Ins(QStringLiteral("DISPLAY_FORMAT"), QString::fromLatin1(c.format));
        TvynEditRepository::add(&opis);
        EXPECT_EQ(TvynEditRepository::getDisplayFormat(TvynEditRepository::get(QStringLiteral("x"))),
                  QString::fromLatin1(c.oczekiwany));
    }
    EXPECT_EQ(repo.count(), 1);   // the same name replaced
}

TEST_F(EditRepositoryFacade, FlagsAlignmentsAndKinds)
{
    // Values that are not recognised leave the defaults: auto-select on, read-only off, left and
    // top alignment. "true" in lower case counts as unrecognised.
    const EditItem *waluta = add({{"RODZAJ", "TcxCurrencyEditProperties"},
                                  {"NAZWA", "w"},
                                  {"AUTO_SELECT", "x"},
                                  {"READ_ONLY", "true"},
                                  {"ALIGNMENT_HORZ", "środek"},
                                  {"ALIGNMENT_VERT", "?"}});
    ASSERT_NE(waluta, nullptr);
    EXPECT_EQ(waluta->kind(), EditKind::Currency);
    EXPECT_TRUE(waluta->properties().autoSelect);
    EXPECT_FALSE(waluta->properties().readOnly);
    EXPECT_EQ(waluta->properties().alignment, Qt::AlignLeft | Qt::AlignTop);

    // The same keys with exact spelling. READ_ONLY and both alignments now take effect, while "x"
    // again leaves auto-select on.
    const EditItem *kalk = add({{"RODZAJ", "TcxCalcEditProperties"},
                                {"NAZWA", "k"},
                                {"AUTO_SELECT", "x"},
                                {"READ_ONLY", "TRUE"},
                                {"ALIGNMENT_HORZ", "RIGHT_JUSTIFY"},
                                {"ALIGNMENT_VERT", "CENTER"}});
    ASSERT_NE(kalk, nullptr);
    EXPECT_TRUE(kalk->properties().autoSelect);
    EXPECT_TRUE(kalk->properties().readOnly);
    EXPECT_EQ(kalk->properties().alignment, Qt::AlignRight | Qt::AlignVCenter);

    const EditItem *pole = add({{"RODZAJ", "TcxCheckBoxProperties"}, {"NAZWA", "c"}, {"ALIGNMENT", "CENTER"}});
    ASSERT_NE(pole, nullptr);
    // No keys were given for these, so 1 and 0 are the values a check box item starts with.
    EXPECT_EQ(pole->properties().valueChecked, QVariant(1));
    EXPECT_EQ(pole->properties().valueUnchecked, QVariant(0));
    EXPECT_EQ(TvynEditRepository::getDisplayFormat(pole), QString());

    // Neither an unsupported kind nor a missing RODZAJ makes an item. The count of 3 below covers
    // just "w", "k" and "c".
    EXPECT_EQ(add({{"RODZAJ", "TcxTextEditProperties"}, {"NAZWA", "t"}}), nullptr);
    EXPECT_EQ(add({{"NAZWA", "bez"}}), nullptr);
    EXPECT_EQ(repo.count(), 3);
    // Names are matched by exact case: "k" exists, "K" does not.
    EXPECT_EQ(TvynEditRepository::get(QStringLiteral("K")), nullptr);
    EXPECT_TRUE(TvynEditRepository::StrToBool(QStringLiteral("TRUE"), false));
    EXPECT_FALSE(TvynEditRepository::StrToBool(QStringLiteral("FALSE"), true));
    // "False" is neither TRUE nor FALSE, so the default passed in comes back.
    EXPECT_TRUE(TvynEditRepository::StrToBool(QStringLiteral("False"), true));
}

TEST_F(EditRepositoryFacade, NumberKeyThatIsNoIntegerIsLoggedAndIgnored)
{
    // One bad number must not stop the other keys: MAX_LENGTH is still applied, and the format
    // falls back to two decimal places. The log entry names both the key and the quoted value.
    const EditItem *w =
        add({{"RODZAJ", "TcxCurrencyEditProperties"}, {"NAZWA", "w"}, {"DECIMAL_PLACES", "dwa"}, {"MAX_LENGTH", "12"}});
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(loggedError(QStringLiteral("DECIMAL_PLACES")));
    EXPECT_TRUE(loggedError(QStringLiteral("\"dwa\"")));
    EXPECT_EQ(w->properties().maxLength, 12);
    EXPECT_EQ(w->properties().displayFormat, QStringLiteral(",0.00;-,0.00"));
}

TEST_F(EditRepositoryFacade, Actions)
{
    const EditItem *kwota =
        add({{"RODZAJ", "TcxCalcEditProperties"}, {"NAZWA", "erFrKwota"}, {"DISPLAY_FORMAT", ",0.00;-,0.00"}});
    // The action's answer goes into the caller's own parameters, as an object under
    // _OBJECT_EDIT_STYLE; the return value only says that the action ran.
    TvynParametry styl;
    styl.Ins(QStringLiteral("EDIT_STYLE"), QStringLiteral("erFrKwota"));
    EXPECT_EQ(exe(QStringLiteral("GET_EDIT_STYLE"), styl), 1);
    ASSERT_TRUE(styl.Obiekty.Exs(QStringLiteral("_OBJECT_EDIT_STYLE")));
    EXPECT_EQ(styl.Obiekty.Val(), kwota);

    // Differs from the item's name only in case, so nothing is found. The action still returns 1
    // and writes the key with a null object, so callers have to test the object and not the
    // result.
    TvynParametry nieznany;
    nieznany.Ins(QStringLiteral("EDIT_STYLE"), QStringLiteral("erfrkwota"));
    EXPECT_EQ(exe(QStringLiteral("GET_EDIT_STYLE"), nieznany), 1);
    ASSERT_TRUE(nieznany.Obiekty.Exs(QStringLiteral("_OBJECT_EDIT_STYLE")));
    EXPECT_EQ(nieznany.Obiekty.Val(), nullptr);

    TvynParametry format;
    // `Obiekty` takes non-const pointers, hence the cast; here the item itself is passed, not its
    // name.
    format.Obiekty.Ins(QStringLiteral("EDIT_STYLE"), const_cast<EditItem *>(kwota));
    EXPECT_EQ(exe(QStringLiteral("GET_EDIT_DISPLAY_FORMAT"), format), 1);
    ASSERT_TRUE(format.Exs(QStringLiteral("_DISPLAY_FORMAT")));
    EXPECT_EQ(format.Val().toString(), QStringLiteral(",0.00;-,0.00"));

    // Without an item the action still succeeds and answers with an empty format.
    TvynParametry bez;
    EXPECT_EQ(exe(QStringLiteral("GET_EDIT_DISPLAY_FORMAT"), bez), 1);
    ASSERT_TRUE(bez.Exs(QStringLiteral("_DISPLAY_FORMAT")));
    EXPECT_EQ(bez.Val().toString(), QString());

    // A _DISPLAY_FORMAT already present is kept. Parameters reused for a second item would
    // therefore still show the first answer.
    TvynParametry juzJest;
    juzJest.Ins(QStringLiteral("_DISPLAY_FORMAT"), QStringLiteral("stary"));
    juzJest.Obiekty.Ins(QStringLiteral("EDIT_STYLE"), const_cast<EditItem *>(kwota));
    EXPECT_EQ(exe(QStringLiteral("GET_EDIT_DISPLAY_FORMAT"), juzJest), 1);
    ASSERT_TRUE(juzJest.Exs(QStringLiteral("_DISPLAY_FORMAT")));
    EXPECT_EQ(juzJest.Val().toString(), QStringLiteral("stary"));

    // Only the result is checked: the action has to succeed without any parameters.
    TvynParametry nic;
    EXPECT_EQ(exe(QStringLiteral("SET_UP_EDIT_STYLES"), nic), 1);
}

}   // namespace
