// SPDX-License-Identifier: GPL-3.0-or-later
// The default report templates a new database holds (system/prints.sql's table, filled by the print
// scripts from the files of db/templates): each row's text byte for byte as it was when the templates
// were inlined in the scripts, by its print group and code.

#include "FbStatement.h"
#include "FbTransaction.h"
#include "TestDatabase.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

// Rows are matched by position: the n-th row by ID is compared with the n-th entry of the list. A
// template added in the middle shifts the ones after it, so a new entry has to stand where its ID
// puts it. Some groups expect the same text, such as 27, 28 and 35 with 5357 bytes and one hash,
// and a change to that text must be entered for each of them.
TEST(DefaultTemplates, AreStoredByteForByte)
{
    const struct
    {
        int grupa;
        const char *kod;
        // The length in UTF-8 bytes, not in characters: a letter such as "ł" counts as two.
        qsizetype bytes;
        const char *sha256;
    } expected[] = {
        {37, "Rejestr obiektu", 6002, "aa7518b100340fe4e4ebe7aa923f022d588db292a4d32262504861cc36745b90"},
        {39, "Zgłoszenie", 6225, "bdf44fc51e64955727a5d6cb24fe5c10e8c94fe2b3c34035c0679ad66d76dd99"},
        {40, "Zlecenie serwisowe", 15663, "0347a3a2a0c3a960a875770163e94a39e528ea79980f2a32f5dee033e6b7ac6d"},
        {47, "Czynności do wykonania", 4792, "f5eafc3ac3aef55b2bc92eae9dd66b4e0d07e1f724ad35cac07c20716fd75ce0"},
        {17, "SYSTEMOWY", 810, "005d0c7112f8612d16f112fb57bc72027e0f70f57f7039c30f85139035e33488"},
        {16, "Wydanie", 10205, "ed28f6874d7c48845265f9a34606268cd92623a18dccc5f9747d8e6c405268ee"},
        {27, "Zamówienie do dostawcy", 5357, "6b2f79382aed4e9352745cfc6816bc9ec744e1db2617da23f7198bf73df8a60a"},
        {28, "Przyjęcie", 5357, "6b2f79382aed4e9352745cfc6816bc9ec744e1db2617da23f7198bf73df8a60a"},
        {35, "Dokument zakupu", 5357, "6b2f79382aed4e9352745cfc6816bc9ec744e1db2617da23f7198bf73df8a60a"},
        {32, "Lista kompletacyjna", 4118, "87b5cc4064c98935eb5b638928f4fbaedeb66d49ac0f12b76009e706ecc39c67"},
        {46, "Etykieta partii", 738, "25f30c9d4d0d450b3d32678db4b9a7ab9f4419abcefa2345418199cbb84017ff"},
        {48, "Etykieta partii dokumentu", 748, "a688f23beb284de49a771ace9b4b2847818af661f6dea3f3d7d33c83f3239b95"},
        {45, "Raport z dekompletacji", 1506, "d6f6b42e7e818fc50320f67f479a26a446e9a8e4f26139d4faff586fde45a5f0"},
        {11, "Podsumowanie wartości magazynu", 3709,
         "7b680d6a1b184a6aefa09f5a0429950aec537d66678e01d22e7534a0a55eab8b"},
        {42, "Raport różnic PZ i FZ", 4427, "b4db6f20812f19cdaba32f05cedbd0306aeb06c9a01724bfa015bff4f64b7f55"},
        {38, "Etykiety czynności", 717, "6723f6cc45fb22a472b1514de5451555acb8dfb66cc6d308b3affd4effaec4a0"},
        {12, "Karta kontrahenta", 6494, "f77e24861c9fbf5e687186872bc64c89600abe43bff653cbe6a5ec0a0330e8a1"},
        {43, "Zgłoszenie reklamacyjne", 8465, "33468150565cb0952a35dfcaaf690e5a970a35a7ceec0300cf871571bfd2bb81"},
        {44, "Rewers zgłoszeniowy", 8275, "3c16f5401e5f6a506cff92c353f078b8a5572724d6d8183c5772bdeac4f2611a"},
        {2, "Identyfikator pracownika", 879, "48a9045e230649a62f3d1c471fc91b533c428e081fb5f0608052f89e4cbc6357"},
        {18, "Rozliczenie pracowników", 6624, "8857ccb206df025755dfc24ad4349acd70f76d8e1faa86f942a088fd72dd4eb5"},
        {7, "Lista produkcyjna", 4109, "3d47070aedc0c1128cc235924225ac0092d05a1efff7753c7b7ce8a74a0eb197"},
        {22, "Raport kasowo-bankowy", 7416, "d90374a1b981fcdb2e499130c8d7ad398fcca75542b1a47be1caad3062e0d176"},
        {20, "Dowód wpłaty/wypłaty", 4728, "0934caca82d2203fa6eb52cea13d198e716f82d8c5a22b59a556a91e377a1056"},
        {29, "List przewozowy CMR", 8515, "931c76ee01c8c4bc6aaa4603d046f4f2676b8ca824c5e464504331315c6e8f63"},
        {9, "List przewozowy", 5173, "383aacd08405b95e83397a3bbed875418884ad955953a1f983eb5ff2a54af1ef"},
        {3, "Rejestr VAT", 3313, "ab244eafe6dd301be486f2388572386af49771514393c661bafa76e0e89e2998"},
        {13, "Dokument sprzedaży", 20173, "4814c94074c8a35166e47544131006c7842d0d55cb9a6cce9389ce45e1322748"},
        {14, "Paragon", 20173, "4814c94074c8a35166e47544131006c7842d0d55cb9a6cce9389ce45e1322748"},
        {15, "Korekta", 20982, "29884cb5ff49cc89106e718e2416ef741bc7bb086059580f9687d549156090d9"},
        {25, "Faktura zaliczkowa", 20273, "e632d74cc1b1e989dbbb29065e829fd9eda753c6065e5bab7b1ad2e7dfab7295"},
        {26, "Faktura końcowa", 24309, "3320b40442cf28c24474416372f7bb161d0cd50b9bf7f63bd275953ebadc2354"},
        {10, "Etykieta numeru seryjnego", 1169, "6a3a174f17722e5624d85a0fec0db9a74a2fe084e941a80c24ba7e53f322c8f8"},
        {6, "Zlecenie produkcyjne", 5061, "eec4d56c5b204fb846d92a73040e839b90d49eacd1daecfe0b8fb80fc914142e"},
        {36, "Raport kontroli jakości", 7135, "8c97775031a75d226fe318ee8010dbb92b283fb87d32826f00df23678ef31330"},
        {41, "Karta produktu", 10358, "d0b66d7f98dbfbc304a868e3df53a3edc2676e0d9d376020e5666a847793576d"},
        {34, "Zapotrzebowanie na surowce", 3759, "78478504b4f9347159abb280a2f93d072e71dbba8134cb9f8dfb113b3af5d94f"},
        {21, "Nota odsetkowa", 7264, "d10e3799a4ae5a3372535985af65d07c9d3d15e718fd372cad50e311939d44f7"},
        {23, "Wezwanie do zapłaty", 7264, "d10e3799a4ae5a3372535985af65d07c9d3d15e718fd372cad50e311939d44f7"},
        {24, "Zamówienie od odbiorcy", 7065, "258fc16d92d0c89e68ecce8adb4fb0d3dc8717ee40a67ca26ffc1ddbdef0ed46"},
        {30, "Przesyłka", 2544, "c08278683ae60ae1bf61a9881b2e6f86ff870da306915f74e02136cc6f659435"},
        {31, "Przesyłka pobraniowa", 3341, "c2a11caa328f2da90a7835a57e92ee50ae65e9e96d76b84ef5cd74d15a8f70d4"},
        {33, "Przekaz pobrania", 2271, "68c69ddba6aeddd9efbfaf2f9e9be636408e8ffd43a8d02aaf15eeb0cd136ff5"},
    };
    // The transaction and the statement are built on this attachment, so it is declared first and
    // destroyed last.
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction tr(db);
    vyn::fb::FbStatement st(db);
    // The execution is tried only if the preparation succeeded, and a failure of either prints the
    // statement's last error. The order by ID is what makes the comparison by position hold.
    ASSERT_TRUE(st.prepare(tr, QStringLiteral("SELECT GRUPA, KOD, SCHEMAT_XML FROM WYDRUKI_SCHEMATY ORDER BY ID"))
                && st.execute(tr))
        << st.lastError().toString().toStdString();
    qsizetype row = 0;
    // The counter grows after each fetched row, so after the loop it equals the number of rows
    // read.
    for (; st.fetch(); ++row) {
        // Stops the test at a surplus row before the list is indexed past its end. The cast keeps
        // both sides signed, since std::size gives an unsigned number.
        ASSERT_LT(row, qsizetype(std::size(expected)));
        const auto &e = expected[row];
        SCOPED_TRACE(e.kod);
        // The text arrives as a QString and is encoded again as UTF-8, so the length and the hash
        // describe UTF-8 bytes whatever encoding the connection used.
        const QByteArray xml = st.value(2).toString().toUtf8();
        EXPECT_EQ(st.value(0).toInt(), e.grupa);
        // The expected names hold Polish letters in UTF-8. Read as Latin-1, the two bytes of "ł"
        // would become two characters and "Zgłoszenie" would not match.
        EXPECT_EQ(st.value(1).toString(), QString::fromUtf8(e.kod));
        // The length is checked beside the hash because it says more on failure: a difference of a
        // few bytes hints at line ends or a trailing newline, which a changed hash cannot show.
        EXPECT_EQ(xml.size(), e.bytes);
        EXPECT_EQ(QCryptographicHash::hash(xml, QCryptographicHash::Sha256).toHex().toStdString(), e.sha256);
    }
    // Catches missing rows at the end of the table, where the loop would just finish early without
    // a failed comparison.
    EXPECT_EQ(row, qsizetype(std::size(expected)));
    tr.commit();
}

// The sales print groups: the documents' and the complaints' groups each with one system default
// template, the two reports' groups with none (they print their built-in layouts).
TEST(DefaultTemplates, SalesGroupsAndTheirTemplates)
{
    const struct
    {
        int grupa;
        const char *kod;
        // How many templates of the group are marked both default and system. A second one would
        // leave the default ambiguous, so the number is compared exactly.
        int szablony;
    } expected[] = {
        {4, "RAPORT_SPRZEDAZY_ASORTYMENT", 0},
        {5, "RAPORT_SPRZEDAZY_KONTRAHENT", 0},
        {13, "DOKUMENT_SPRZEDAZY", 1},
        {14, "PARAGON", 1},
        {15, "KOREKTA_SPRZEDAZY", 1},
        {25, "FAKTURA_ZALICZKOWA", 1},
        {26, "FAKTURA_KONCOWA", 1},
        {43, "ZGLOSZENIE_REKLAMACYJNE", 1},
        {44, "REWERS_ZGLOSZENIOWY", 1},
    };
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction tr(db);
    vyn::fb::FbStatement st(db);
    // The count is a subquery of the group's row, so a group without templates still returns a
    // row, with 0. A join would drop groups 4 and 5 from the result.
    ASSERT_TRUE(st.prepare(tr,
                           QStringLiteral("SELECT G.KOD, (SELECT COUNT(*) FROM WYDRUKI_SCHEMATY S WHERE S.GRUPA = "
                                          "G.ID AND S.DOMYSLNY = 1 AND S.SYSTEMOWY = 1) FROM WYDRUKI_GRUPY G "
                                          "WHERE G.ID = ?")))
        << st.lastError().toString().toStdString();
    // The statement is prepared once and run again for each group with a new key in its parameter.
    for (const auto &e : expected) {
        SCOPED_TRACE(e.grupa);
        st.bind(0, e.grupa);
        ASSERT_TRUE(st.execute(tr)) << st.lastError().toString().toStdString();
        // No row means that the group itself is missing, which is a different failure from a group
        // with a wrong number of templates.
        ASSERT_TRUE(st.fetch());
        EXPECT_EQ(st.value(0).toString(), QLatin1String(e.kod));
        EXPECT_EQ(st.value(1).toInt(), e.szablony);
        // One row is fetched and the end is never reached, so the cursor is still open. It has to
        // be closed before the next round can execute the same statement.
        st.closeCursor();
    }
    tr.commit();
}
