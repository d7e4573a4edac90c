// SPDX-License-Identifier: GPL-3.0-or-later
// The internal invoice of a foreign purchase (the named function "Dew_Dokument_Wewnetrzny") and the
// queries about kinds, contractors and links of a document, end to end on the database.

#include "ZakupTestSupport.h"
#include "db/RowHeldElsewhere.h"

#include "uvynParametry.h"

using namespace zak_test;

namespace {

const QString kNieodpowiedniStatus = QStringLiteral("Nieodpowiedni status dokumentu do wykonania tej operacji.");
const QString kNiemozliwe = QStringLiteral("Wystawienie faktury wewnętrznej dla tego dokumentu jest niemożliwe.");

class Wewnetrzne : public Zakupy
{
protected:
    // An approved purchase invoice of a new contractor of the country status.
    int zakup(int krajStatus, const char *kod = "FZ", int status = 2)
    {
        const QString kontrahentZakupu = QStringLiteral("FK_KNT = %1").arg(kontrahent(krajStatus));
        if (status == 2)
            return zatwierdzony(kod, {kontrahentZakupu});
        return szkic(kod, {kontrahentZakupu});
    }
    static QVariant wystaw(int id)
    {
        TvynParametry p(QStringLiteral("DOKUMENTY_EWIDENCJA.ID"), id);
        return IF->F(QStringLiteral("Dew_Dokument_Wewnetrzny"), &p);
    }
};

TEST_F(Wewnetrzne, TheQueriesReadKindsContractorsAndLinks)
{
    const int wnt = zakup(1, "WNT");
    const int fz = zakup(2);
    const int krajowy = zakup(0);
    const int fwz = zatwierdzony("FWZ");
    powiaz(fz, fwz, 21);
    LogDew *d = dew();
    EXPECT_EQ(d->KodDokumentu(99999999), "");
    EXPECT_EQ(d->KodDokumentu(fz), "FZ");
    EXPECT_TRUE(d->CzyWewnatrzWspolnotoweNabycieTowarow(wnt));
    EXPECT_FALSE(d->CzyWewnatrzWspolnotoweNabycieTowarow(fz));
    EXPECT_TRUE(d->CzyFakturaWewnetrzna(fwz));
    EXPECT_FALSE(d->CzyFakturaWewnetrzna(fz));
    EXPECT_TRUE(d->KontrahentUnijny(wnt));
    EXPECT_FALSE(d->KontrahentUnijny(fz)) << "outside the EU";
    EXPECT_FALSE(d->KontrahentUnijny(krajowy));
    EXPECT_TRUE(d->DokumentPosiadaFaktureWewnetrzna(fz));
    EXPECT_EQ(d->IdFakturaWewnetrzna(fz), fwz);
    EXPECT_FALSE(d->DokumentPosiadaFaktureWewnetrzna(wnt));
    EXPECT_EQ(d->IdFakturaWewnetrzna(wnt), 0);
    EXPECT_EQ(komunikaty.count(), 0);
}

// Approved purchases of foreign contractors qualify; a domestic one, a correction or an internal
// invoice does not; a draft is refused for its status before anything else is looked at.
TEST_F(Wewnetrzne, OnlyApprovedForeignPurchasesQualify)
{
    const int korekta = dokumentRodzaju(rodzaj("KFZ"), 2, {QStringLiteral("FK_KNT = %1").arg(kontrahent(1))});
    const int fwz = dokumentRodzaju(rodzaj("FWZ"), 2, {QStringLiteral("FK_KNT = %1").arg(kontrahent(1))});
    struct Przypadek
    {
        const char *opis;
        int id;
        bool mozliwe;
        QString tekst;
    } const przypadki[] = {
        {"EU", zakup(1), true, QString()},
        {"outside the EU", zakup(2), true, QString()},
        {"domestic", zakup(0), false, kNiemozliwe},
        {"correction", korekta, false, kNiemozliwe},
        {"internal invoice", fwz, false, kNiemozliwe},
        {"a sale", zatwierdzony("FA", {QStringLiteral("FK_KNT = %1").arg(kontrahent(1))}), false, kNiemozliwe},
        {"draft of a domestic purchase", zakup(0, "FZ", 1), false, kNieodpowiedniStatus},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        komunikaty.clear();
        EXPECT_EQ(dew()->CzyMozliweWystawienieFakturyWew(p.id), p.mozliwe);
        EXPECT_EQ(komunikaty.texts(), p.tekst.isEmpty() ? QStringList() : QStringList{p.tekst});
    }
}

// Issued: an "FWZ" draft linked by kind 21, its header edited, approved, then the corrections of its
// document issued; the result is the last procedure's.
TEST_F(Wewnetrzne, AnInternalInvoiceIsIssuedEditedAndApproved)
{
    EXPECT_TRUE(IF->Funkcje.Exs(QStringLiteral("Dew_Dokument_Wewnetrzny")));
    const int fz = zakup(1);
    const QVariant wynik = wystaw(fz);
    const int fwz = powiazany(fz, 21);
    ASSERT_GT(fwz, 0);
    EXPECT_EQ(wynik.toInt(), 1);
    EXPECT_EQ(dew()->KodDokumentu(fwz), "FWZ");
    EXPECT_EQ(pole(fwz, "STATUS"), "2");
    ASSERT_EQ(formularze.size(), 1u);
    EXPECT_TRUE(formularze[0].edycja);
    EXPECT_EQ(formularze[0].id, QString::number(fwz));
    EXPECT_EQ(formularze[0].params.at("TYLKO_NAGLOWEK"), "1");
    EXPECT_EQ(wywolania(),
              (QStringList{"SPI_P_DEW_DOKUMENT_WEWNETRZNY", "SPI_P_DEW_EDYCJA_ZAKONCZ 1", "SPI_P_DEW_1TO2",
                           "SPI_P_DEW_WYSTAW_KOREKTY_DO_FWZ"}));
    EXPECT_EQ(wejscia("SPI_P_DEW_DOKUMENT_WEWNETRZNY"), QStringList{QStringLiteral("PI_DEW_ID_ZRODLO=%1;").arg(fz)});
    EXPECT_EQ(wejscia("SPI_P_DEW_WYSTAW_KOREKTY_DO_FWZ"),
              QStringList{QStringLiteral("PI_FWZ_ID=%1;PI_FWN_ID=%2;PI_UZT_ID=1;").arg(fwz).arg(fz)});

    // A second request finds the invoice and runs nothing.
    Procedury::wyczysc();
    komunikaty.clear();
    EXPECT_EQ(wystaw(fz).toInt(), -236);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Dla wybranego dokumentu faktura wewnętrzna już istnieje.")});
    EXPECT_TRUE(wywolania().isEmpty());
}

// Without a key nothing is shown; a document that does not qualify answers -1 after the check's
// message; a refusal of the procedure is returned.
TEST_F(Wewnetrzne, RequestsThatMakeNoInvoice)
{
    const auto przed = stan();
    EXPECT_EQ(wystaw(0).toInt(), 0);
    TvynParametry bez;
    EXPECT_EQ(IF->F(QStringLiteral("Dew_Dokument_Wewnetrzny"), &bez).toInt(), 0);
    TvynParametry tekst(QStringLiteral("DOKUMENTY_EWIDENCJA.ID"), QStringLiteral("x1"));
    EXPECT_EQ(IF->F(QStringLiteral("Dew_Dokument_Wewnetrzny"), &tekst).toInt(), 0);
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_EQ(wystaw(zakup(0)).toInt(), -1);
    EXPECT_EQ(komunikaty.texts(), QStringList{kNiemozliwe});
    komunikaty.clear();
    EXPECT_EQ(wystaw(zakup(1, "FZ", 1)).toInt(), -1);
    EXPECT_EQ(komunikaty.texts(), QStringList{kNieodpowiedniStatus});
    EXPECT_TRUE(wywolania().isEmpty());

    // The purchase held by another workstation: the procedure's refusal (-110).
    const int fz = zakup(2);
    const auto zakupy = stan();
    {
        const vyn::test::RowHeldElsewhere trzymany(QStringLiteral("DOKUMENTY_EWIDENCJA"),
                                                   QStringLiteral("ID = %1").arg(fz));
        komunikaty.expect(kInnyUzytkownik);
        EXPECT_EQ(wystaw(fz).toInt(), -110);
    }
    EXPECT_EQ(stan(), zakupy);
    EXPECT_TRUE(formularze.empty());
    EXPECT_NE(przed, zakupy);
}

// The header form cancelled: the invoice is deleted again and the form's result returned. The
// approval refused: the edited invoice is left unapproved and the refusal is the result.
TEST_F(Wewnetrzne, AGivenUpOrRefusedInvoice)
{
    const int fz = zakup(1);
    naFormularz = [](bool, const QString &, TAppMapa &) { return 0; };
    const auto przed = stan();
    EXPECT_EQ(wystaw(fz).toInt(), 0);
    EXPECT_EQ(stan(), przed);
    EXPECT_EQ(powiazany(fz, 21), 0);
    EXPECT_TRUE(wywolania().contains(QStringLiteral("SPI_P_DEW_USUN")));
    EXPECT_FALSE(wywolania().contains(QStringLiteral("SPI_P_DEW_1TO2")));

    Procedury::wyczysc();
    // Withdrawn meanwhile (another workstation, say): the status procedure refuses its status.
    naFormularz = [](bool, const QString &id, TAppMapa &) {
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 0 WHERE ID = ") + id);
        return id.toInt();
    };
    komunikaty.expect(kNieodpowiedniStatus);
    EXPECT_EQ(wystaw(fz).toInt(), -111);
    const int fwz = powiazany(fz, 21);
    ASSERT_GT(fwz, 0);
    EXPECT_EQ(pole(fwz, "STATUS"), "0");
    EXPECT_FALSE(wywolania().contains(QStringLiteral("SPI_P_DEW_WYSTAW_KOREKTY_DO_FWZ")));
}

}   // namespace
