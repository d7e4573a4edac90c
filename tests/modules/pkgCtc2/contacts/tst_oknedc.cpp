// SPDX-License-Identifier: GPL-3.0-or-later
// The contact person's edit form: the contractor button by the caller's parameter, the unspecified
// contractor for a new person without one, the recipient flags by UPR_CRM_PCZ (kept when hidden),
// the web password shown to administrators, typed anew on a new record and a clone, changed on an
// edit only through "Zmień hasło", stored as its MD5 digest text (an empty one as none), the echo toggle and the
// refused section.

#include "CtcTestSupport.h"
#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "uAppLog.h"
#include "uLogOkn.h"
#include "ufrOknEdc.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace ctc_test;

namespace {

TfrOknEdc *formaOsoby(QWidget *w)
{
    return qobject_cast<TfrOknEdc *>(w);
}

LogOkn &osoby()
{
    return logika<LogOkn>("MI_OKN");
}

QLineEdit *haslo(TfrOknEdc *f)
{
    return qobject_cast<QLineEdit *>(f->edOkn_Haslo->inputWidget());
}

bool przyciskWidoczny(TfrOknEdc *f)
{
    const auto przyciski = f->edFk_Knt->findChildren<QToolButton *>();
    return !przyciski.isEmpty() && !przyciski.front()->isHidden();
}

QString zapisaneHaslo(const QString &id)
{
    return tekst(QStringLiteral("SELECT COALESCE(OKN_HASLO, '') FROM OSOBY_KONTAKTOWE WHERE ID = %1").arg(id));
}

class OsobaForma : public Crm
{
protected:
    void SetUp() override
    {
        m_admin = AppData->Uzytkownik()[QStringLiteral("ADMINISTRATOR")];
        administrator(true);
        prawa(vyn::test::PrawaLogiki() + QStringLiteral(",UPR_CRM_PCZ"));
        // The constant the login reads.
        AppData->Systemowe()[QStringLiteral("KNT_NIEOKRESLONY")] =
            tekst(QStringLiteral("SELECT KNT_NIEOKRESLONY FROM STALE_SYSTEMOWE WHERE ID = 1"));
    }
    void TearDown() override
    {
        AppData->Uzytkownik()[QStringLiteral("ADMINISTRATOR")] = m_admin;
        prawa(vyn::test::PrawaLogiki());
    }
    static void administrator(bool tak)
    {
        AppData->Uzytkownik()[QStringLiteral("ADMINISTRATOR")] = tak ? QStringLiteral("1") : QStringLiteral("0");
    }
    // A new person of the contractor through the logic's add, the form answered by the step; its key.
    QString dodaj(const QString &knt, const QString &nazwisko, const QString &hasloTekst, TAppMapa params = {})
    {
        driver.then([&](QWidget *w) { ASSERT_NE(formaOsoby(w), nullptr); })
            .type(QStringLiteral("edNazwisko"), nazwisko)
            .type(QStringLiteral("edOkn_Haslo"), hasloTekst)
            .press(QStringLiteral("btZatwierdz"));
        TAppMapa wartosci{{QStringLiteral("FK_KNT"), knt}};
        const int id = osoby().Dodaj(&params, &wartosci, nullptr);
        EXPECT_EQ(driver.pending(), 0);
        return QString::number(id);
    }

    ModalDriver driver;
    QString m_admin;
};

TEST_F(OsobaForma, NowaOsobaKontrahentIHaslo)
{
    const QString knt = kontrahent(QStringLiteral("OKN-FORMA"));
    // From the contractor's tab: no contractor button; the password typed is stored as its digest.
    driver.then([&](QWidget *w) {
        TfrOknEdc *f = formaOsoby(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · NOWA OSOBA KONTAKTOWA · "));
        EXPECT_FALSE(przyciskWidoczny(f));
        EXPECT_EQ(f->edFk_Knt->text(), QStringLiteral("OKN-FORMA"));
        EXPECT_FALSE(f->lciZmien_Haslo->isVisibleTo(f));
        EXPECT_TRUE(f->lcgLumen->isVisibleTo(f));
        EXPECT_TRUE(f->edOkn_Haslo->isEnabled());
        EXPECT_TRUE(f->btId->isEnabled());
        EXPECT_TRUE(f->lcgPocztaElektroniczna->isVisibleTo(f));
        EXPECT_EQ(haslo(f)->echoMode(), QLineEdit::Password);
        f->btIdClick();
        EXPECT_EQ(haslo(f)->echoMode(), QLineEdit::Normal);
        f->btIdClick();
        EXPECT_EQ(haslo(f)->echoMode(), QLineEdit::Password);
        obraz(w, "okn_edc_nowa");
    });
    const QString id = dodaj(knt, QStringLiteral("Tajna"), QStringLiteral("tajne"));
    ASSERT_GT(id.toInt(), 0);
    const QString zapisane = zapisaneHaslo(id);
    EXPECT_NE(zapisane, QStringLiteral("tajne"));
    // The web service checks the MD5 digest text; an empty password's digest is never stored.
    EXPECT_EQ(zapisane, AppLog::GetMd5(QStringLiteral("tajne")));
    EXPECT_NE(zapisane, AppLog::GetMd5(QString()));
    // An empty password is stored as none; the main list's parameter shows the button.
    driver.then([&](QWidget *w) { EXPECT_TRUE(przyciskWidoczny(formaOsoby(w))); });
    const QString pusty = dodaj(knt, QStringLiteral("Bezhasla"), QString(),
                                {{QStringLiteral("LIST_BTN_VISIBLE"), QStringLiteral("TRUE")}});
    EXPECT_EQ(zapisaneHaslo(pusty), QString());
    // A new person without a contractor shows the unspecified one.
    const QString nieokreslony = tekst(QStringLiteral(
        "SELECT K.KOD FROM KONTRAHENCI K JOIN STALE_SYSTEMOWE S ON S.KNT_NIEOKRESLONY = K.ID WHERE S.ID = 1"));
    driver.then([&](QWidget *w) { EXPECT_EQ(formaOsoby(w)->edFk_Knt->text(), nieokreslony); })
        .press(QStringLiteral("btAnuluj"));
    TAppMapa params, wartosci;
    osoby().Dodaj(&params, &wartosci, nullptr);
    EXPECT_EQ(driver.pending(), 0);
}

// An edit keeps the stored password unless an administrator ticks "Zmień hasło"; a clone types it
// anew; a password with Polish letters is checked against its own text.
TEST_F(OsobaForma, EdycjaIKlonHasla)
{
    const QString knt = kontrahent(QStringLiteral("OKN-EDC"));
    const QString id = dodaj(knt, QStringLiteral("Edytowana"), QStringLiteral("pierwsze"));
    const QString przed = zapisaneHaslo(id);
    ASSERT_EQ(przed, AppLog::GetMd5(QStringLiteral("pierwsze")));
    const struct
    {
        const char *opis;
        bool admin, zmien;
        const char *nowe;
    } przypadki[] = {
        {"administrator, no change", true, false, nullptr},
        {"not an administrator", false, false, nullptr},
        {"administrator changes it", true, true, "ąę"},
    };
    for (const auto &p : przypadki) {
        administrator(p.admin);
        driver.then([&](QWidget *w) {
            TfrOknEdc *f = formaOsoby(w);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · EDYCJA OSOBY KONTAKTOWEJ · ")) << p.opis;
            EXPECT_EQ(f->lciZmien_Haslo->isVisibleTo(f), p.admin) << p.opis;
            EXPECT_EQ(f->lcgLumen->isVisibleTo(f), p.admin) << p.opis;
            EXPECT_FALSE(f->ckZmien_Haslo->isChecked()) << p.opis;
            EXPECT_FALSE(f->edOkn_Haslo->isEnabled()) << p.opis;
            EXPECT_FALSE(f->btId->isEnabled()) << p.opis;
            if (p.zmien) {
                f->ckZmien_Haslo->click();
                EXPECT_TRUE(f->edOkn_Haslo->isEnabled());
                EXPECT_EQ(haslo(f)->text(), QString());
                haslo(f)->setText(QString::fromUtf8(p.nowe));
            }
        });
        driver.press(QStringLiteral("btZatwierdz"));
        TAppMapa params, wartosci;
        EXPECT_GT(osoby().Edytuj(id.toInt(), &params, &wartosci, nullptr), 0) << p.opis;
        EXPECT_EQ(driver.pending(), 0);
        if (!p.nowe) {
            EXPECT_EQ(zapisaneHaslo(id), przed) << p.opis;
        } else {
            EXPECT_EQ(zapisaneHaslo(id), AppLog::GetMd5(QString::fromUtf8(p.nowe))) << p.opis;
        }
    }
    // The history of the changes shows no digest, the password column's change as "***".
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM HISTORIA WHERE ID_REKORDU = %1 AND (ZMIANY CONTAINING "
                                    "'PBKDF2' OR OPIS CONTAINING 'PBKDF2')")
                         .arg(id)),
              0);
    // A clone opens with an empty, enabled password and "***".
    administrator(true);
    driver.then([&](QWidget *w) {
        TfrOknEdc *f = formaOsoby(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · NOWA OSOBA KONTAKTOWA · "));
        EXPECT_TRUE(f->edOkn_Haslo->isEnabled());
        EXPECT_EQ(haslo(f)->text(), QString());
        EXPECT_TRUE(f->btId->isEnabled());
        EXPECT_TRUE(f->ckZmien_Haslo->isChecked());
    });
    driver.press(QStringLiteral("btZatwierdz"));
    TAppMapa params, wartosci;
    const int klon = osoby().Klonuj(id.toInt(), &params, &wartosci, nullptr);
    EXPECT_GT(klon, 0);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(zapisaneHaslo(QString::number(klon)), QString());
}

// Without UPR_CRM_PCZ the recipient flags are hidden and keep their stored values; a section other
// than the password's is refused with a message.
TEST_F(OsobaForma, FlagiAdresataISekcje)
{
    const QString knt = kontrahent(QStringLiteral("OKN-PCZ"));
    const QString id = dodaj(knt, QStringLiteral("Adresat"), QString());
    wykonaj(QStringLiteral("UPDATE OSOBY_KONTAKTOWE SET WYS_HANDLOWE = 1, WYS_ZAMOWIENIA = 1 WHERE ID = %1").arg(id));
    prawa(vyn::test::PrawaLogiki());
    driver.then([&](QWidget *w) {
        TfrOknEdc *f = formaOsoby(w);
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(f->lcgPocztaElektroniczna->isVisibleTo(f));
        komunikaty.clear();
        const bool wlaczone = f->edOkn_Haslo->isEnabled();
        f->ControlsDep(2);
        EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Próba wywołania nieistniejącej sekcji 2!")});
        EXPECT_EQ(f->edOkn_Haslo->isEnabled(), wlaczone);
        f->edImie->setValue(QStringLiteral("Anna"));
    });
    driver.press(QStringLiteral("btZatwierdz"));
    TAppMapa params, wartosci;
    EXPECT_GT(osoby().Edytuj(id.toInt(), &params, &wartosci, nullptr), 0);
    EXPECT_EQ(tekst(QStringLiteral("SELECT IMIE || WYS_HANDLOWE || WYS_WYDANIA || WYS_ZAMOWIENIA FROM "
                                   "OSOBY_KONTAKTOWE WHERE ID = %1")
                        .arg(id)),
              QStringLiteral("Anna101"));
}

// An empty surname is refused with its caption; no row is left.
TEST_F(OsobaForma, PusteNazwiskoOdmowione)
{
    const QString knt = kontrahent(QStringLiteral("OKN-PUSTE"));
    driver.then([&](QWidget *w) {
        formaOsoby(w)->btZatwierdzClick();
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Pole 'Nazwisko' nie może być puste!"));
    });
    driver.press(QStringLiteral("btAnuluj"));
    TAppMapa params, wartosci{{QStringLiteral("FK_KNT"), knt}};
    EXPECT_LE(osoby().Dodaj(&params, &wartosci, nullptr), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM OSOBY_KONTAKTOWE WHERE FK_KNT = %1").arg(knt)), 0);
}

}   // namespace
