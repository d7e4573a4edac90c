// SPDX-License-Identifier: GPL-3.0-or-later
// A cashier's day as the program shows it: Finanse › Finanse opens the operations list in the main
// window on the cashier's register and its open report; the list's own "Wpłata" and "Wypłata" save
// a receipt and a disbursement from the form, "Edytuj" changes the title, "Usuń" deletes after the
// question; each row read back from a second connection. A user without the right to the financial
// records is not offered the list at all.
#include "ProgramTestSupport.h"

namespace {

using namespace program;

class SpacerFinanse : public Program
{
protected:
    void SetUp() override
    {
        Program::SetUp();
        const QDate dzis = QDate::currentDate();
        rejestr = wiersz(
            "G_RBN_ID", QStringLiteral("RACHUNKI_BANKOWE"), QStringLiteral("KOD, NAZWA, RODZAJ, REJESTR, FK_WLT"),
            QStringLiteral("'KS-SPACER', 'Kasa spacer', 0, 1, (SELECT WLT_PODSTAWOWA FROM STALE_SYSTEMOWE)"));
        raport = wiersz(
            "G_RKB_ID", QStringLiteral("RAPORTY_KB"), QStringLiteral("FK_RBN, KOD, DATA_WYSTAWIENIA, DATA_ZAMKNIECIA"),
            QStringLiteral("%1, 'KS-SPACER-R1', '%2', '%3'")
                .arg(rejestr, dzis.addDays(-3).toString(Qt::ISODate), dzis.addDays(3).toString(Qt::ISODate)));
        AppData->Uzytkownik()[QStringLiteral("FK_RBN")] = rejestr;
    }

    TxfmListaBazowa *listaOperacji() { return listaZNawigacji("nbgrFinanse", "nbiFnn"); }

    static QToolButton *przycisk(TxfmListaBazowa *lista, const char *nazwa)
    {
        return lista->findChild<QToolButton *>(QLatin1String(nazwa));
    }

    // The stored operation: direction, amount, title, provisional flag, report.
    static QString operacja(const QString &id)
    {
        return zDrugiego(QStringLiteral("SELECT KIERUNEK || '|' || CAST(KWOTA AS NUMERIC(18, 2)) || '|' || "
                                        "COALESCE(NUMER_OBCY, '') || '|' || NOWY || '|' || FK_RKB FROM FINANSE "
                                        "WHERE ID = %1")
                             .arg(id));
    }

    QString najnowsza() const
    {
        return zDrugiego(QStringLiteral("SELECT MAX(ID) FROM FINANSE WHERE FK_RKB = ") + raport);
    }

    QString rejestr, raport;
};

TEST_F(SpacerFinanse, WplataWyplataEdytujUsunZNawigacji)
{
    pokazane();
    TxfmListaBazowa *lista = listaOperacji();
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" · LISTA OPERACJI FINANSOWYCH · "));
    QToolButton *wplata = przycisk(lista, "sbDodajKp");
    ASSERT_NE(wplata, nullptr);
    EXPECT_EQ(wplata->text(), QStringLiteral("Wpłata"));
    EXPECT_EQ(lista->sbDodaj->text(), QStringLiteral("Wypłata"));

    formularzListy(wplata, {{"meKwota", "125"}, {"edNumer_Obcy", "Wpłata na spacerze"}});
    const QString kp = najnowsza();
    ASSERT_GT(kp.toInt(), 0);
    EXPECT_EQ(operacja(kp), QStringLiteral("1|125.00|Wpłata na spacerze|0|%1").arg(raport));

    formularzListy(lista->sbDodaj, {{"meKwota", "40"}, {"edNumer_Obcy", "Wypłata"}});
    const QString kw = najnowsza();
    ASSERT_GT(kw.toInt(), kp.toInt());
    EXPECT_EQ(operacja(kw), QStringLiteral("-1|40.00|Wypłata|0|%1").arg(raport));
    zdjecie(okno.get(), QStringLiteral("spacer_finanse_lista"));

    lista->Refresh(kw.toInt());
    ASSERT_EQ(lista->BiezaceId(), kw.toInt());
    formularzListy(lista->sbEdytuj, {{"edNumer_Obcy", "Zaliczka na paliwo"}});
    EXPECT_EQ(operacja(kw), QStringLiteral("-1|40.00|Zaliczka na paliwo|0|%1").arg(raport));

    lista->Refresh(kw.toInt());
    komunikaty.clear();
    komunikaty.expect(kCzyUsunac, vyn::rtl::MessageAnswer::Yes);
    lista->sbUsun->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT COUNT(*) FROM FINANSE WHERE ID = ") + kw), QStringLiteral("0"));
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT COUNT(*) FROM FINANSE WHERE ID = ") + kp), QStringLiteral("1"));
    EXPECT_EQ(komunikaty.texts(), QStringList{kCzyUsunac});
    EXPECT_EQ(bledyLogu(), QStringList());

    // A user without the right, in a new session: the bar does not offer the operations, nothing is
    // opened and nothing written.
    const QString przed = zDrugiego(QStringLiteral("SELECT COUNT(*) FROM FINANSE"));
    nowaSesjaBezPrawa("UPR_FNN_EWD");
    EXPECT_FALSE(kliknij("nbgrFinanse", "nbiFnn"));
    EXPECT_EQ(okno->cxPageControl1->count(), 0);
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT COUNT(*) FROM FINANSE")), przed);
    EXPECT_EQ(bledyLogu(), QStringList());
}

}   // namespace
