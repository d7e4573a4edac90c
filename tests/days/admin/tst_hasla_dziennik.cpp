// SPDX-License-Identifier: GPL-3.0-or-later
// Every form that holds a secret column fails to save while another workstation holds its row: the
// contractor's shop password (CRM › Kontrahenci), the contact person's Lumen password (CRM › Osoby
// kontaktowe), a user's mail and login passwords (Kartoteki › KONFIGURACJA › Użytkownicy) and the
// firm's mail, shop database and HOL passwords (Kartoteki › KONFIGURACJA › Ustawienia globalne). The
// person reads why; no line the program logs carries the password typed, its digest or its
// enciphered form. Saved, each form's history rows name what changed and hold none of them either.
#include "Dzien.h"
#include "DziennikDnia.h"
#include "KartotekiDnia.h"
#include "OknaOpis.h"

#include "FbStatement.h"
#include "uAppConst.h"
#include "uAppData.h"
#include "uAppLog.h"
#include "uxfmListaBazowa.h"

#include <QCheckBox>
#include <functional>
#include <vector>
#include <gtest/gtest.h>

// Named: the day's walks are built as one unit.
namespace hasla_dziennik {

const QString kHaslo = QStringLiteral("Sekret.Formy9");

struct Forma
{
    const char *klasa;
    QStringList sciezka;
    QString tabela;
    std::function<QString()> wiersz;   // the key of the row edited, made when the walk needs one
    const char *zmien;                 // the box that opens the password for a change, or none
    dzien::Pola pola;                  // set before the password: the switches it needs
    QStringList hasla;                 // the password editors
    bool lista;                        // a list whose "Edytuj" opens the form, else a menu command
    QStringList poZapisie = {};        // what a save tells
};

QString kontrahent()
{
    const QString jest = dzien::zBazy(QStringLiteral("SELECT ID FROM KONTRAHENCI WHERE KOD = 'DH-SKLEP'"));
    return jest.isEmpty() ? kartoteki::kontrahent(QStringLiteral("DH-SKLEP"), QStringLiteral("Sklep z hasłem")) : jest;
}

QString osoba()
{
    const QString jest =
        dzien::zBazy(QStringLiteral("SELECT MIN(ID) FROM OSOBY_KONTAKTOWE WHERE NAZWISKO = 'Hasłowa'"));
    if (!jest.isEmpty())
        return jest;
    EXPECT_TRUE(dzien::wykonaj(QStringLiteral("INSERT INTO OSOBY_KONTAKTOWE (ID, FK_KNT, NAZWISKO, IMIE) VALUES (NEXT "
                                              "VALUE FOR G_OKN_ID, ?, 'Hasłowa', 'Anna')"),
                               {kontrahent()}));
    return dzien::zBazy(QStringLiteral("SELECT MIN(ID) FROM OSOBY_KONTAKTOWE WHERE NAZWISKO = 'Hasłowa'"));
}

// A user of the walk's own whose login password the walk sets (the administrator keeps his).
QString uzytkownikZHaslem()
{
    const QString jest = dzien::zBazy(QStringLiteral("SELECT ID FROM UZYTKOWNICY WHERE KOD = 'DH-HASLO'"));
    if (!jest.isEmpty())
        return jest;
    EXPECT_TRUE(dzien::wykonaj(QStringLiteral("INSERT INTO UZYTKOWNICY (ID, KOD, NAZWA) VALUES (NEXT VALUE FOR "
                                              "G_UZT_ID, 'DH-HASLO', 'Hasło logowania')")));
    return dzien::zBazy(QStringLiteral("SELECT ID FROM UZYTKOWNICY WHERE KOD = 'DH-HASLO'"));
}

// The form edits its row as it opens; the password typed, "Zatwierdź": saved, or refused and given up.
void edytuj(const Forma &f, const QString &id, bool zapisany = false)
{
    dzien::Okna okna;
    okna.krok(QLatin1String(f.klasa), [&](QWidget *o) {
        if (f.zmien)
            if (auto *zmien = o->findChild<QCheckBox *>(QLatin1String(f.zmien)); zmien && !zmien->isChecked())
                zmien->click();
        dzien::Pola pola = f.pola;
        for (const QString &h : f.hasla)
            pola.emplace_back(h, kHaslo);
        EXPECT_TRUE(dzien::ustaw(o, pola));
        dzien::nacisnij(o, QStringLiteral("btZatwierdz"));
        EXPECT_EQ(o->isVisible(), !zapisany)
            << (zapisany ? "saved" : "the save held by another workstation is refused");
        if (o->isVisible())
            dzien::nacisnij(o, QStringLiteral("btAnuluj"));
    });
    if (f.lista) {
        TxfmListaBazowa *lista = dzien::otworz(f.sciezka);
        ASSERT_NE(lista, nullptr);
        lista->Refresh(id.toInt());
        ASSERT_EQ(lista->BiezaceId(), id.toInt());
        okna.przebieg(QLatin1String(f.klasa), [&] { dzien::nacisnij(lista, QStringLiteral("sbEdytuj")); });
    } else {
        okna.przebieg(QLatin1String(f.klasa), [&] { dzien::otworz(f.sciezka); });
    }
    EXPECT_EQ(dzien::nieznane(okna), 0) << qPrintable(dzien::przebiegTekst(okna));
    EXPECT_EQ(okna.okna().size(), 1) << qPrintable(dzien::przebiegTekst(okna));
}

// What a log line or a history row must never hold: the password, its digests, its enciphered forms.
QStringList sekrety()
{
    const QString klucz = AppConst ? AppConst->Const(QStringLiteral("SMTP_PASS_KEY")) : QString();
    return {kHaslo, AppLog::GetMd5(kHaslo), AppLog::EncodePass(kHaslo, klucz), AppLog::EncodePass2(kHaslo, klucz)};
}

// Every form holding a secret column, as the walks open it.
std::vector<Forma> formy()
{
    const QString uzytkownik = AppData->Val(1, QStringLiteral("ID"));
    return {
        {"TfrKntEdc",
         {QStringLiteral("CRM"), QStringLiteral("Kontrahenci")},
         QStringLiteral("KONTRAHENCI"),
         kontrahent,
         nullptr,
         {{QStringLiteral("ckInternet"), true}},
         {QStringLiteral("edHaslo")},
         true},
        {"TfrOknEdc",
         {QStringLiteral("CRM"), QStringLiteral("Osoby kontaktowe")},
         QStringLiteral("OSOBY_KONTAKTOWE"),
         osoba,
         "ckZmien_Haslo",
         {},
         {QStringLiteral("edOkn_Haslo")},
         true},
        {"TfrUztEdc",
         {QStringLiteral("Kartoteki"), QStringLiteral("KONFIGURACJA"), QStringLiteral("Użytkownicy")},
         QStringLiteral("UZYTKOWNICY"),
         [uzytkownik] { return uzytkownik; },
         "ckHasloSmtp",
         {},
         {QStringLiteral("edSmtp_Password")},
         true},
        {"TfrUztEdc",
         {QStringLiteral("Kartoteki"), QStringLiteral("KONFIGURACJA"), QStringLiteral("Użytkownicy")},
         QStringLiteral("UZYTKOWNICY"),
         uzytkownikZHaslem,
         "ckHaslo",
         {},
         {QStringLiteral("edHaslo"), QStringLiteral("edHaslo2")},
         true},
        {"TfrKnfEdc",
         {QStringLiteral("Kartoteki"), QStringLiteral("KONFIGURACJA"), QStringLiteral("Ustawienia globalne")},
         QStringLiteral("KONFIGURACJA"),
         [] { return dzien::zBazy(QStringLiteral("SELECT MIN(ID) FROM KONFIGURACJA")); },
         "ckHasloSmtp",
         {},
         {QStringLiteral("edSMTP_PASSWORD"), QStringLiteral("edMYSQL_PASSWORD"), QStringLiteral("edHOL_HASLO")},
         false,
         {QStringLiteral("Zmiany w konfiguracji zostaną zastosowane po ponownym uruchomieniu systemu.")}},
    };
}

TEST(HaslaDziennik, NieudanyZapisKazdejFormyZSekretemNieZdradzaGo)
{
    dzien::okno();
    const QStringList sekrety = hasla_dziennik::sekrety();
    const int czekanie = vyn::fb::defaultLockTimeout();
    vyn::fb::setDefaultLockTimeout(0);
    MessageRecorder &komunikaty = dzien::komunikaty();
    for (const Forma &f : formy()) {
        SCOPED_TRACE(f.klasa);
        const QString id = f.wiersz();
        ASSERT_FALSE(id.isEmpty());
        komunikaty.clear();
        dzien::CalyLog log;
        {
            dzien::Blokada blokada(QStringLiteral("UPDATE %1 SET UZT_ID = UZT_ID WHERE ID = ?").arg(f.tabela), id);
            edytuj(f, id);
        }
        EXPECT_FALSE(komunikaty.texts().isEmpty()) << "the failed save is told";
        EXPECT_FALSE(log.linie().filter(f.tabela).isEmpty()) << "the refused statement is in the log";
        EXPECT_EQ(dzien::zdradzone(log.linie(), sekrety), QStringList());
        for (const QString &t : komunikaty.texts())
            EXPECT_FALSE(t.contains(kHaslo)) << qPrintable(t);
    }
    vyn::fb::setDefaultLockTimeout(czekanie);
}

// Each form saved with the password typed: its history rows say the secret column changed, never its
// value, and no log line holds it.
TEST(HaslaDziennik, ZapisKazdejFormyZSekretemNieZostawiaGoWHistorii)
{
    dzien::okno();
    const QStringList sekrety = hasla_dziennik::sekrety();
    MessageRecorder &komunikaty = dzien::komunikaty();
    for (const Forma &f : formy()) {
        SCOPED_TRACE(f.klasa);
        const QString id = f.wiersz();
        ASSERT_FALSE(id.isEmpty());
        const QString ostatni = dzien::zBazy(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM HISTORIA"));
        komunikaty.clear();
        dzien::CalyLog log;
        edytuj(f, id, true);
        EXPECT_EQ(komunikaty.texts(), f.poZapisie);
        const QStringList historia = dzien::wierszeZBazy(
            QStringLiteral("SELECT COALESCE(ZMIANY, ''), COALESCE(OPIS, '') FROM HISTORIA WHERE ID > ? AND "
                           "ID_REKORDU = ? ORDER BY ID"),
            {ostatni, id});
        ASSERT_FALSE(historia.isEmpty()) << "the save wrote its history row";
        EXPECT_EQ(dzien::zdradzone(historia, sekrety), QStringList());
        EXPECT_EQ(dzien::zdradzone(log.linie(), sekrety), QStringList());
    }
}

}   // namespace hasla_dziennik
