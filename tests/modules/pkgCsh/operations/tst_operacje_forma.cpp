// SPDX-License-Identifier: GPL-3.0-or-later
// The operation's edit form, reached as the list reaches it (the logic object's add): the amount's
// caption, the change calculator and the rate group by the register's kind and currency; the alert
// and "Dodaj" while no open report covers the issue date; what the save stores.

#include "AppDmTestSupport.h"
#include "CshTestSupport.h"
#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "ModalDriver.h"
#include "uLogCommon.h"
#include "ufrFnnEdc.h"

#include <QComboBox>
#include <QToolButton>

using namespace csh_test;
namespace w = vyn::widgets;

namespace {

struct WidokOperacji
{
    QString podpisKwoty;
    bool reszta = false, kursy = false, alert = false;
};

class CshOperacjeForma : public Csh
{
protected:
    void SetUp() override
    {
        Csh::SetUp();
        AppData->Uzytkownik()[QStringLiteral("FK_RBN")] = QStringLiteral("0");
    }
    void TearDown() override { AppData->Wartosci().erase(QStringLiteral("KSJ_ID")); }

    static QString rodzaj(const char *kod) { return QString::number(LogCommon::DokumentSystemowy(QLatin1String(kod))); }

    // Adds an operation of the kind into the register as the list does; the form's step runs while
    // it is open, then the button named is pressed. The logic's result.
    static int dodaj(const QString &rbn, const char *kod, const std::function<void(TfrFnnEdc &)> &krok,
                     const char *przycisk)
    {
        ModalDriver kierowca;
        kierowca
            .then([&](QWidget *okno) {
                auto *f = qobject_cast<TfrFnnEdc *>(okno);
                ASSERT_NE(f, nullptr);
                krok(*f);
            })
            .press(QLatin1String(przycisk));
        TAppMapa params{{QStringLiteral("FK_RBN_"), rbn}}, wartosci{{QStringLiteral("FK_DKM"), rodzaj(kod)}};
        const int wynik = fnn().Dodaj(&params, &wartosci, nullptr);
        EXPECT_EQ(kierowca.pending(), 0);
        return wynik;
    }

    static WidokOperacji widok(TfrFnnEdc &f)
    {
        WidokOperacji v;
        v.podpisKwoty = f.lciKwota->caption();
        v.reszta = w::LayoutGroup::isItemVisible(&f, QStringLiteral("lcgReszta"));
        v.kursy = w::LayoutGroup::isItemVisible(&f, QStringLiteral("lcgKursy"));
        v.alert = w::LayoutGroup::isItemVisible(&f, QStringLiteral("imgAlert"))
            && w::LayoutGroup::isItemVisible(&f, QStringLiteral("btRbnLst"));
        return v;
    }
};

TEST_F(CshOperacjeForma, KwotaResztaIKursWedlugRejestru)
{
    const QString eur = tekst(QStringLiteral("SELECT ID FROM WALUTY WHERE KOD = 'EUR'"));
    wykonaj(QStringLiteral("INSERT INTO KURSY_WALUT (ID, FK_WLT, FK_TKR, DATA, KURS) VALUES (GEN_ID(G_KWL_ID, 1), %1, "
                           "(SELECT TKR_SYSTEMOWY FROM STALE_SYSTEMOWE), DATEADD(-1 DAY TO CURRENT_DATE), 4.3)")
                .arg(eur));
    const struct
    {
        const char *nazwa, *rodzajDokumentu;
        int rodzajRejestru;   // 0 cash, 1 bank
        bool waluta;
        const char *podpis;
        bool reszta, kursy;
    } przypadki[] = {
        {"FF-KASA-KP", "KP", 0, false, "Kwota wpłaty", true, false},
        {"FF-KASA-KW", "KW", 0, false, "Kwota wypłaty", true, false},
        {"FF-BANK", "KP", 1, false, "Kwota przelewu", false, false},
        {"FF-BANK-EUR", "KW", 1, true, "Kwota przelewu", false, true},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const QString rbn = rejestr(QLatin1String(p.nazwa), QString(), p.waluta ? eur : QString());
        wykonaj(QStringLiteral("UPDATE RACHUNKI_BANKOWE SET RODZAJ = %1 WHERE ID = %2").arg(p.rodzajRejestru).arg(rbn));
        const QDate dzis = AppData->Data.isValid() ? AppData->Data.date() : QDate::currentDate();
        raport(rbn, QLatin1String(p.nazwa) + QStringLiteral("-R"), qPrintable(dzis.addDays(-5).toString(Qt::ISODate)),
               qPrintable(dzis.addDays(5).toString(Qt::ISODate)));
        WidokOperacji v;
        const int id = dodaj(
            rbn, p.rodzajDokumentu, [&](TfrFnnEdc &f) { v = widok(f); }, "btAnuluj");
        EXPECT_EQ(id, 0) << komunikaty.texts().join(u'|').toStdString();
        EXPECT_EQ(v.podpisKwoty, QString::fromUtf8(p.podpis));
        EXPECT_EQ(v.reszta, p.reszta);
        EXPECT_EQ(v.kursy, p.kursy);
        EXPECT_FALSE(v.alert);
    }
    // Cancelled adds leave no operation behind.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM FINANSE F JOIN RAPORTY_KB R ON R.ID = F.FK_RKB "
                                    "JOIN RACHUNKI_BANKOWE B ON B.ID = R.FK_RBN WHERE B.KOD STARTING WITH 'FF-'")),
              0);
}

TEST_F(CshOperacjeForma, ResztaAlertIZapis)
{
    const QString rbn = rejestr(QStringLiteral("FZ-KASA"));
    wykonaj(QStringLiteral("UPDATE RACHUNKI_BANKOWE SET RODZAJ = 0 WHERE ID = ") + rbn);
    const QDate dzis = AppData->Data.isValid() ? AppData->Data.date() : QDate::currentDate();
    const QString rkb = raport(rbn, QStringLiteral("FZ-R1"), qPrintable(dzis.addDays(-3).toString(Qt::ISODate)),
                               qPrintable(dzis.addDays(3).toString(Qt::ISODate)));
    AppData->Wartosci()[QStringLiteral("KSJ_ID")] = QStringLiteral("0");
    struct
    {
        double wplata = -1, reszta = -1, resztaPo150 = -1;
        bool alertPoDacie = false, alertPrzywrocony = true;
        QString komunikat;
    } v;
    const int id = dodaj(
        rbn, "KW",
        [&](TfrFnnEdc &f) {
            f.meKwota->changeValue(100.0);
            v.wplata = f.meWplata->value().toDouble();
            v.reszta = f.meReszta->value().toDouble();
            f.meWplata->changeValue(150.0);
            v.resztaPo150 = f.meReszta->value().toDouble();
            // An issue date outside the report's period shows the alert; a click shows its hint.
            f.dtData_Wystawienia->changeValue(QDateTime(dzis.addDays(10), QTime()));
            v.alertPoDacie = w::LayoutGroup::isItemVisible(&f, QStringLiteral("imgAlert"));
            f.imgAlert->click();
            v.komunikat = komunikaty.texts().value(0);
            f.dtData_Wystawienia->changeValue(QDateTime(dzis, QTime()));
            v.alertPrzywrocony = w::LayoutGroup::isItemVisible(&f, QStringLiteral("imgAlert"));
        },
        "btZatwierdz");
    EXPECT_EQ(v.wplata, 100.0);
    EXPECT_EQ(v.reszta, 0.0);
    EXPECT_EQ(v.resztaPo150, 50.0);
    EXPECT_TRUE(v.alertPoDacie);
    EXPECT_EQ(v.komunikat, QStringLiteral("Wybrany raport jest zamknięty lub nie obejmuje zakresem daty wpłaty."));
    EXPECT_FALSE(v.alertPrzywrocony);
    ASSERT_GT(id, 0);
    // Stored numbered by its kind, as a disbursement of the report, no longer provisional.
    const QString wiersz =
        tekst(QStringLiteral("SELECT KIERUNEK || '|' || NOWY || '|' || COALESCE(FK_KSJ, 0) || '|' "
                             "|| FK_RKB || '|' || CAST(KWOTA AS NUMERIC(18, 2)) || '|' || IIF(NUMER > 0, 'N', '-') "
                             "FROM FINANSE WHERE ID = %1")
                  .arg(id));
    EXPECT_EQ(wiersz, QStringLiteral("-1|0|0|%1|100.00|N").arg(rkb));
}

TEST_F(CshOperacjeForma, RejestrBezOtwartegoRaportu)
{
    // The list's add refuses a register without an open report; the form opened for another
    // register shows the alert once that register is chosen.
    const QString zamkniety = rejestr(QStringLiteral("FA-ZAMKNIETY"));
    zamknij(raport(zamkniety, QStringLiteral("FA-Z1")));
    const QString otwarty = rejestr(QStringLiteral("FA-OTWARTY"));
    const QDate dzis = AppData->Data.isValid() ? AppData->Data.date() : QDate::currentDate();
    raport(otwarty, QStringLiteral("FA-O1"), qPrintable(dzis.addDays(-1).toString(Qt::ISODate)),
           qPrintable(dzis.addDays(1).toString(Qt::ISODate)));
    bool alert = false, przed = true;
    int raportPo = -1;
    dodaj(
        otwarty, "KP",
        [&](TfrFnnEdc &f) {
            przed = w::LayoutGroup::isItemVisible(&f, QStringLiteral("imgAlert"));
            auto *c = qobject_cast<QComboBox *>(f.cbFk_Rbn->inputWidget());
            ASSERT_NE(c, nullptr);
            const int i = c->findText(QStringLiteral("FA-ZAMKNIETY"));
            ASSERT_GE(i, 0);
            c->setCurrentIndex(i);
            Q_EMIT c->activated(i);
            const auto *r = qobject_cast<QComboBox *>(f.cbFk_Rkb->inputWidget());
            raportPo = r ? r->count() : -1;
            alert = w::LayoutGroup::isItemVisible(&f, QStringLiteral("imgAlert"))
                && w::LayoutGroup::isItemVisible(&f, QStringLiteral("btRbnLst"));
        },
        "btAnuluj");
    EXPECT_FALSE(przed);
    EXPECT_EQ(raportPo, 0);
    EXPECT_TRUE(alert);
}

}   // namespace
