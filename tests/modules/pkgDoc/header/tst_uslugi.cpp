// SPDX-License-Identifier: GPL-3.0-or-later
// The named functions of the document logic: the delivery history (the tree the real builder writes
// for the login, and the tree dialog, recorded) and the supplier's code of a product.

#include "DewTestSupport.h"
#include "db/RowHeldElsewhere.h"

#include "Paths.h"
#include "uAppData.h"
#include "uTarvoIF.h"
#include "uvynInterface.h"
#include "uvynParametry.h"

#include <QFile>

using namespace dew_test;

namespace {

// A login of these tests' own: its tree is theirs.
const QString kLogin = QStringLiteral("7701");

class Uslugi : public Rejestr
{
protected:
    void SetUp() override
    {
        Rejestr::SetUp();
        m_dialog = AppIF->Dialogs.Val(IDX("DI_DDK"));
        AppIF->Dialogs.InsOvr(IDX("DI_DDK"), [this](TAppMapa *w, TAppMapa *p, QWidget *) {
            dialogi.push_back(w->size() + p->size());
            return 1;
        });
        AppData->Wartosci()[QStringLiteral("ID")] = kLogin;
        // The procedures' refusals shown with the program's message table.
        IF->Funkcje.Ins(QStringLiteral("Komunikaty_Bledow_Procedur_Skladowanych"),
                        &TvynTarvoIF::Komunikaty_Bledow_Procedur_Skladowanych);
    }
    void TearDown() override
    {
        wykonaj(QStringLiteral("DELETE FROM DRZEWO_DOKUMENTOW_TEMP WHERE FK_DDK_LGW = ") + kLogin);
        AppIF->Dialogs.InsOvr(IDX("DI_DDK"), m_dialog);
        AppData->Wartosci()[QStringLiteral("ID")] = QStringLiteral("1");
    }

    static QVariant historia(const TvynParametry &p)
    {
        TvynParametry kopia = p;
        return IF->F(QStringLiteral("Mgz_Dostawy_Historia"), &kopia);
    }
    // The roots of the login's tree, "batch:document" in order.
    static QString korzenie()
    {
        return wartosc(QStringLiteral("SELECT LIST(T, ' ') FROM (SELECT FK_DDK_PRT || ':' || FK_DDK_DEW AS T FROM "
                                      "DRZEWO_DOKUMENTOW_TEMP WHERE FK_DDK_LGW = %1 AND FK_DDK_DDK = -1 ORDER BY "
                                      "FK_DDK_PRT, FK_DDK_DEW)")
                           .arg(kLogin))
            .toString();
    }
    static int drzewo() { return liczba(QStringLiteral("SELECT COUNT(*) FROM DRZEWO_DOKUMENTOW_TEMP")); }
    // A draft document of a new kind; its key.
    static int dokument() { return zapisz(naglowek(nowyRodzaj())); }
    // A line of the document; its key.
    static int linia(int dew)
    {
        const int id = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_DPZ_ID FROM RDB$DATABASE"));
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                               "CENA_WALUTA, CENA_ZAKUPU) SELECT %1, %2, PRD_SYSTEMOWY, 1, 'USL', 1, 1, 10, 5 FROM "
                               "STALE_SYSTEMOWE WHERE ID = 1")
                    .arg(id)
                    .arg(dew));
        return id;
    }
    // A batch received on the line; its key.
    static int partia(int dpz)
    {
        const int id = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_PRT_ID FROM RDB$DATABASE"));
        wykonaj(QStringLiteral("INSERT INTO PARTIE (ID, FK_PRT_DPZ, RD_FK_PRT_PRD, PRT_ILOSC) SELECT %1, ID, FK_PRD, 1 "
                               "FROM DOKUMENTY_POZYCJE WHERE ID = %2")
                    .arg(id)
                    .arg(dpz));
        return id;
    }

    std::vector<size_t> dialogi;   // the sizes of the maps each dialog got

private:
    TDialogOpener m_dialog;
};

TEST_F(Uslugi, HistoriaDostawyBezKlucza)
{
    const int wezly = drzewo();
    for (const TvynParametry &p : {TvynParametry(), TvynParametry(QStringLiteral("PARTIE.ID"), 0),
                                   TvynParametry(QStringLiteral("DOKUMENTY_EWIDENCJA.ID"), QStringLiteral("abc"))}) {
        komunikaty.clear();
        EXPECT_FALSE(historia(p).toBool());
        EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie przekazano wymaganych parametrów.")});
        EXPECT_EQ(komunikaty.messages().front().kind, vyn::rtl::MessageKind::Information);
    }
    EXPECT_EQ(drzewo(), wezly);
    EXPECT_TRUE(dialogi.empty());
}

// Each key given reaches the builder in its place, the others as 0, with the login's key: the
// login's tree grows from that batch, line or document alone. The dialog opens with empty maps when
// the tree was built; a batch that does not exist builds nothing (the last tree kept) and opens no
// dialog.
TEST_F(Uslugi, HistoriaDostawyWejsciaIDialog)
{
    const int dew = dokument();
    const int dpz1 = linia(dew);
    const int dpz2 = linia(dew);
    const int prt1 = partia(dpz1);
    const int prt2 = partia(dpz2);
    const int bezPartii = dokument();
    const int brak = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_PRT_ID FROM RDB$DATABASE"));
    struct Przypadek
    {
        const char *klucz;
        QVariant wartosc;
        bool zbudowane;
        QString korzenie;
    };
    const Przypadek przypadki[] = {
        {"PARTIE.ID", prt1, true, QStringLiteral("%1:%2").arg(prt1).arg(dew)},
        {"DOKUMENTY_POZYCJE.ID", QString::number(dpz2), true, QStringLiteral("%1:%2").arg(prt2).arg(dew)},
        {"DOKUMENTY_EWIDENCJA.ID", dew, true, QStringLiteral("%1:%3 %2:%3").arg(prt1).arg(prt2).arg(dew)},
        {"DOKUMENTY_EWIDENCJA.ID", bezPartii, true, QStringLiteral("0:%1").arg(bezPartii)},
        // Nothing built: the tree before stays.
        {"PARTIE.ID", brak, false, QStringLiteral("0:%1").arg(bezPartii)},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.klucz);
        dialogi.clear();
        EXPECT_EQ(historia(TvynParametry(QString::fromLatin1(p.klucz), p.wartosc)).toBool(), p.zbudowane);
        EXPECT_EQ(korzenie(), p.korzenie);
        EXPECT_EQ(dialogi, p.zbudowane ? std::vector<size_t>{0} : std::vector<size_t>());
    }
}

// The login's previous tree held by another workstation: the builder is refused by the database, no
// dialog, that tree left as it was.
TEST_F(Uslugi, HistoriaDostawyOdrzuconaPrzezBaze)
{
    const int dew = dokument();
    EXPECT_TRUE(historia(TvynParametry(QStringLiteral("DOKUMENTY_EWIDENCJA.ID"), dew)).toBool());
    const QString przed = korzenie();
    dialogi.clear();
    {
        const vyn::test::RowHeldElsewhere trzymane(QStringLiteral("DRZEWO_DOKUMENTOW_TEMP"),
                                                   QStringLiteral("FK_DDK_LGW = ") + kLogin);
        komunikaty.expect(kInnyUzytkownik);
        EXPECT_FALSE(historia(TvynParametry(QStringLiteral("DOKUMENTY_EWIDENCJA.ID"), dokument())).toBool());
    }
    EXPECT_TRUE(dialogi.empty());
    EXPECT_EQ(korzenie(), przed);
}

// The supplier's code of the link of a product and a contractor; keys that are no numbers or name
// no link find nothing, without an error.
TEST_F(Uslugi, KodUDostawcy)
{
    const QString produkt =
        wartosc(QStringLiteral("SELECT PRD_SYSTEMOWY FROM STALE_SYSTEMOWE WHERE ID = 1")).toString();
    wykonaj(QStringLiteral("INSERT INTO KNT_2_PRD (ID, FK_PRD, FK_KNT, KOD_U_DOSTAWCY) VALUES (9100, %1, 2, 'AB-77')")
                .arg(produkt));
    const QString logPlik = vyn::rtl::basePath(QStringLiteral("log.vyn"));
    const qint64 poczatekLogu = QFile(logPlik).size();
    struct Przypadek
    {
        QVariant produkt;
        QVariant kontrahent;
        const char *kod;
    };
    const Przypadek przypadki[] = {
        {produkt.toInt(), QStringLiteral("2"), "AB-77"},
        {produkt.toInt(), 2, "AB-77"},
        {produkt.toInt(), QStringLiteral("1"), ""},
        {0, QStringLiteral("2"), ""},
        {produkt.toInt(), QStringLiteral("abc"), ""},
        {produkt.toInt(), QStringLiteral("2 OR 1=1"), ""},
        {produkt.toInt(), QString(), ""},
    };
    for (const Przypadek &p : przypadki) {
        TvynParametry parametry(QStringLiteral("PRODUKT::ID"), p.produkt);
        parametry.Ins(QStringLiteral("KONTRAHENT::ID"), p.kontrahent);
        EXPECT_EQ(IF->F(QStringLiteral("Prd_Kod_U_Dostawcy"), &parametry).toString(), QString::fromLatin1(p.kod))
            << p.produkt.toString().toStdString() << " " << p.kontrahent.toString().toStdString();
    }
    QFile log(logPlik);
    if (log.open(QIODevice::ReadOnly)) {
        log.seek(poczatekLogu);
        EXPECT_FALSE(QString::fromUtf8(log.readAll()).contains(QLatin1String("ERROR")));
    }
    EXPECT_EQ(komunikaty.count(), 0);
}

}   // namespace
