// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynParametry.h"
#include "uvynRekord.h"

#include <QPointer>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Checks which part of TvynParametry each constructor fills and how long the record held among its
// objects lives. The helper builds a two-field record whose ID tells one record from another after
// a replacement or a copy.
TvynMap<QVariant> rekord(int id)
{
    TvynMap<QVariant> r(QStringLiteral("ID"), id);
    r.Ins(QStringLiteral("NAZWA"), QStringLiteral("Śruba"));
    return r;
}

TEST(TvynParametry, ConstructorsFillTheirOwnPart)
{
    EXPECT_EQ(TvynParametry().getR(), nullptr);

    TvynParametry zbior(QStringLiteral("X"));
    EXPECT_EQ(zbior.Size(), 0u);
    EXPECT_EQ(QStringList(zbior.Zbior.begin(), zbior.Zbior.end()), QStringList{QStringLiteral("X")});

    TvynParametry para(QStringLiteral("K"), 7);
    EXPECT_EQ(para.Val(QStringLiteral("K")), QVariant(7));

    // The record goes among the objects and not among the entries, so Size() stays 0 while the
    // record itself has its two fields.
    TvynParametry zRekordu(rekord(1));
    EXPECT_EQ(zRekordu.Size(), 0u);
    ASSERT_NE(zRekordu.getR(), nullptr);
    EXPECT_EQ(zRekordu.getR()->Rekord.Size(), 2u);
    EXPECT_EQ(zRekordu.getR()->Rekord.Val(QStringLiteral("NAZWA")), QVariant(QStringLiteral("Śruba")));
    EXPECT_EQ(zRekordu.Obiekty.Key(), QStringLiteral("#REKORD"));   // getR moved the objects' position
}

TEST(TvynParametry, SetRReplacesAndDeletesTheRecord)
{
    TvynParametry p;
    p.setR(rekord(1));
    // A QPointer turns null when its object is deleted, so deletion can be checked without
    // touching freed memory.
    const QPointer<TvynRekord> pierwszy = p.getR();
    p.setR(rekord(2));
    EXPECT_TRUE(pierwszy.isNull());
    EXPECT_EQ(p.getR()->Rekord.Val(QStringLiteral("ID")), QVariant(2));
    EXPECT_EQ(p.Obiekty.Size(), 1u);
}

TEST(TvynParametry, CopiesShareTheRecordSafely)
{
    // The optional lets reset() destroy the original while the copy lives on.
    std::optional<TvynParametry> oryginal(std::in_place, rekord(1));
    TvynParametry kopia = *oryginal;
    EXPECT_EQ(kopia.getR(), oryginal->getR());

    const QPointer<TvynRekord> wspolny = kopia.getR();
    // Replacing the record in the copy gives up only the copy's share; deleting it here would
    // leave the original with a dangling pointer.
    kopia.setR(rekord(2));   // the original keeps its record
    ASSERT_FALSE(wspolny.isNull());
    EXPECT_EQ(oryginal->getR(), wspolny.data());
    EXPECT_EQ(oryginal->getR()->Rekord.Val(QStringLiteral("ID")), QVariant(1));

    oryginal.reset();   // the last holder lets it go
    EXPECT_TRUE(wspolny.isNull());
    EXPECT_EQ(kopia.getR()->Rekord.Val(QStringLiteral("ID")), QVariant(2));
}

}   // namespace
