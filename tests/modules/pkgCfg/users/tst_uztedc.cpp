// SPDX-License-Identifier: GPL-3.0-or-later
// The user editor and list as the user meets them, run by the users' logic in its transaction: a
// new user's form, the password and what a save writes (read back from a second connection, the
// login with the new password), who may switch "Nieaktywny" and see the rights, the rights tree's
// states and clicks on their images, the mail account test's settings and the list without
// production users, maker accounts or any delete.

#include "UztTestSupport.h"

#include "GridTableView.h"
#include "LayoutGroup.h"
#include "TreeList.h"
#include "uAppConst.h"
#include "uAppLog.h"
#include "ufmUztLst.h"
#include "uvynDbControls2.h"

#include <QComboBox>
#include <QPushButton>
#include <QToolButton>
#include <QAction>
#include <QTest>
#include <QTreeView>

namespace {

using namespace uzt_test;
namespace w = vyn::widgets;

// The parent right and its two children, as keys of the rights tree. They are strings because the
// tests hand them to locateByKey and paste them into SQL text.
const QString kUprAdm = QStringLiteral("1");   // "Administracja": UPR_ADM_KNF (2) and UPR_ADM_UZT (3)
const QString kUprKnf = QStringLiteral("2");
const QString kUprUzt = QStringLiteral("3");

// The helpers that take a TfrUztEdc work inside an editor step, while the form exists. The ones
// that read the database return committed data, so within a step they still show the state before
// the save.
class UztEdc : public Uzt
{
protected:
    // The column of the user's row as committed.
    QString kolumna(const QString &id, const char *nazwa)
    {
        // Both arguments go into the statement as text, so callers pass a literal column name and
        // a numeric id.
        return wartosc(QStringLiteral("SELECT %1 FROM UZYTKOWNICY WHERE ID = %2").arg(QLatin1String(nazwa), id));
    }
    // Opens the user's editor through the logic; the step runs on the shown form.
    int edytuj(const QString &id, const std::function<int(TfrUztEdc &)> &krok)
    {
        // The handler stands in for the user's work on the form, and what the step returns is the
        // form's result: 0 cancels, the result of a successful save is above 0. It holds krok by
        // reference, so it must not run after this call returns; the next edytuj puts its own
        // handler in place.
        edytor() = [&](int, TAppMapa *) { return krok(*biezacy()); };
        return logika().Edytuj(id.toInt(), nullptr, nullptr, nullptr);
    }
    static bool widoczna(const QWidget &f, const char *pozycja)
    {
        return w::LayoutGroup::isItemVisible(&f, QLatin1String(pozycja));
    }
    // The tree's node of the right, focused.
    static w::TreeListNode *wezel(TfrUztEdc &f, const QString &prawo)
    {
        // The lookup moves the focus, so calling this helper also changes the form: whatever reads
        // focusedNode() afterwards sees this right. An unknown key gives nullptr.
        return f.dbtlUprawnienia->locateByKey(prawo) ? f.dbtlUprawnienia->focusedNode() : nullptr;
    }
    // 0 is not granted, 1 granted and 2 partly granted, the last for a parent whose children
    // differ. The node becomes the focused one as a side effect.
    static int stan(TfrUztEdc &f, const QString &prawo) { return f.StanWezla(wezel(f, prawo)); }
    // A click on the tab's tree: on the node's state image, or on its text.
    static void kliknij(TfrUztEdc &f, const QString &prawo, bool naObrazku)
    {
        // The rights page has to be the current one, with its pending layout events processed,
        // before the tree can report where a node's image lies.
        f.lcgZakladki->setItemIndex(2);
        QApplication::processEvents();
        w::TreeListNode *n = wezel(f, prawo);
        // A failed ASSERT leaves only this helper. The calling test goes on without the click, so
        // its later expectations may fail as well.
        ASSERT_NE(n, nullptr);
        const QRect obrazek = f.dbtlUprawnienia->stateImageRect(n);
        ASSERT_FALSE(obrazek.isEmpty());
        // The point beside the image lies in the same row, 60 pixels past its right edge: with an
        // image spanning x 20 to 35 the click lands at x 95, on the node's text.
        const QPoint gdzie = naObrazku ? obrazek.center() : QPoint(obrazek.right() + 60, obrazek.center().y());
        // A tree view gets its mouse events through the viewport, so the click is sent there and
        // the point is in the viewport's coordinates.
        QTest::mouseClick(f.dbtlUprawnienia->treeView()->viewport(), Qt::LeftButton, {}, gdzie);
    }
};

TEST_F(UztEdc, NowyUzytkownikIHasla)
{
    // Set by the step and asserted after the call. If the form never opened, the expectations
    // inside the step would not run and the test would pass without having checked anything.
    bool sprawdzony = false;
    edytor() = [&](int, TAppMapa *) {
        TfrUztEdc &f = *biezacy();
        EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · NOWY UŻYTKOWNIK · "));
        EXPECT_TRUE(f.ckHaslo->isChecked());
        EXPECT_EQ(f.ckHaslo->text(), QStringLiteral("Ustaw hasło"));
        EXPECT_FALSE(widoczna(f, "lcickHaslo"));
        // A new user has no old password to keep: the box is ticked but hidden, and both fields
        // are open from the start, unlike in the edition of an existing user.
        for (w::TextEdit *pole : {f.edHaslo, f.edHaslo2}) {
            EXPECT_TRUE(pole->text().isEmpty());
            EXPECT_TRUE(pole->isEnabled());
        }
        EXPECT_EQ(qobject_cast<QComboBox *>(f.cbDrukarka_Domyslna->inputWidget())->currentText(),
                  QStringLiteral("Według ustawień stanowiska"));
        EXPECT_TRUE(f.edKod->text().isEmpty());
        // The confirm button follows the equality of the two fields.
        const struct
        {
            // The second pair differs in the last letter alone, ć against c, so the comparison
            // must not fold Polish letters. The matching pair has to stay last, because the save
            // below uses what the loop leaves in the fields.
            const char *pierwsze, *drugie;
            bool zatwierdz;
        } pary[] = {{"Zażółć", "", false}, {"Zażółć", "Zażółc", false}, {"Zażółć", "Zażółć", true}};
        for (const auto &p : pary) {
            f.edHaslo->setText(QString::fromUtf8(p.pierwsze));
            f.edHaslo2->setText(QString::fromUtf8(p.drugie));
            EXPECT_EQ(f.btZatwierdz->isEnabled(), p.zatwierdz) << p.pierwsze << " / " << p.drugie;
        }
        sprawdzony = true;
        // The code is the one value typed besides the password; the test finds the new row by it.
        f.Kontrolki->SetValueToControl(QStringLiteral("KOD"), QStringLiteral("UZT_HASLO"));
        f.btZatwierdzClick();
        return f.JakiWynik();
    };
    ASSERT_GT(logika().Dodaj(nullptr, nullptr, nullptr), 0);
    ASSERT_TRUE(sprawdzony);
    const QString id = wartosc(QStringLiteral("SELECT ID FROM UZYTKOWNICY WHERE KOD = 'UZT_HASLO'"));
    // The salted hash of the typed text: the login with it succeeds.
    const QString hash = kolumna(id, "HASLO");
    EXPECT_TRUE(hash.startsWith(QStringLiteral("PBKDF2-SHA256$"))) << hash.toStdString();
    // The typed text is checked against the stored value instead of comparing two hashes, since a
    // salted hash of the same text differs each time it is made.
    EXPECT_TRUE(AppLog::HasloZgodne(QStringLiteral("Zażółć"), hash));
    TAppMapa logowanie{{QStringLiteral("LOGIN"), QStringLiteral("UZT_HASLO")},
                       {QStringLiteral("HASLO"), QStringLiteral("Zażółć")}};
    // The login returns the user's id, so this also shows that the right account was matched and
    // not just some account.
    EXPECT_EQ(AppLog::AutentykacjaUzytkownika(&logowanie), id.toInt());
    EXPECT_EQ(kolumna(id, "NOWY"), QStringLiteral("0"));
    // QString() compares equal to an empty string too, so the check accepts either a NULL or an
    // empty column.
    EXPECT_EQ(kolumna(id, "DRUKARKA_DOMYSLNA"), QString()) << "the first printer item is no value";
    EXPECT_EQ(kolumna(id, "SMTP_PORT_NUMBER"), QStringLiteral("25")) << "an empty port";
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

// Each case makes its own user with the password "stare", edits it once and deletes it, so no case
// sees what another has saved.
TEST_F(UztEdc, ZapisIstniejacegoUzytkownika)
{
    const QString stary = AppLog::SkrotHasla(QStringLiteral("stare"));
    const QString pusty = QStringLiteral("Wprowadzono puste hasło dla użytkownika. Czy kontynuować?");
    struct Przypadek
    {
        const char *co;
        bool zmienHaslo;
        QString haslo;
        std::vector<MessageAnswer> odpowiedzi;
        // Decides three expectations: the sign of the logic's result, and whether NAZWA and the
        // port were written or are still empty.
        bool zapisany;
        // Checked with HasloZgodne against the committed value, so "" means that a hash of the
        // empty text was stored, not that the column is empty.
        const char *hasloPo;   // the password the stored value accepts
        QStringList teksty;
    };
    const std::vector<Przypadek> przypadki = {
        {"\"Zmień hasło\" unticked: the stored value kept", false, QString(), {}, true, "stare", {}},
        {"ticked with a password", true, QStringLiteral("Zażółć"), {}, true, "Zażółć", {}},
        {"ticked and empty, Tak: the hash of the empty text", true, QString(), {MessageAnswer::Yes}, true, "", {pusty}},
        {"ticked and empty, Nie: the editor stays, nothing saved",
         true,
         QString(),
         {MessageAnswer::No},
         false,
         "stare",
         {pusty}},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.co);
        // NAZWA and SMTP_PORT_NUMBER are not given here and start without a value, which is why an
        // unsaved case expects them empty afterwards.
        const QString id = uzytkownik(QStringLiteral("UZT_ZAPIS"), QStringLiteral("HASLO, ADMINISTRATOR, VYN"),
                                      QStringLiteral("'%1', 0, 0").arg(stary));
        // The recorded messages are compared as a whole list for each case, so those of the
        // previous case must go first. The answers are queued before the editor opens, because the
        // question comes up during the save.
        komunikaty.clear();
        for (MessageAnswer a : p.odpowiedzi)
            komunikaty.answer(a);
        int wynikFormy = 0;
        const int wynik = edytuj(id, [&](TfrUztEdc &f) {
            EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · EDYCJA UŻYTKOWNIKA · "));
            EXPECT_EQ(f.ckHaslo->text(), QStringLiteral("Zmień hasło"));
            EXPECT_TRUE(widoczna(f, "lcickHaslo"));
            EXPECT_FALSE(f.edHaslo->isEnabled());
            EXPECT_TRUE(f.btZatwierdz->isEnabled()) << "both fields start equal";
            if (p.zmienHaslo) {
                f.ckHaslo->click();
                // With an empty text both fields stay equal, so the confirm button does not stop
                // the save; the question about the empty password does.
                f.edHaslo->setText(p.haslo);
                f.edHaslo2->setText(p.haslo);
            }
            // Shown, never written.
            f.Kontrolki->SetValueToControl(QStringLiteral("ADMINISTRATOR"), QStringLiteral("1"));
            f.Kontrolki->SetValueToControl(QStringLiteral("VYN"), QStringLiteral("1"));
            f.Kontrolki->SetValueToControl(QStringLiteral("SMTP_PORT_NUMBER"), QString());
            f.Kontrolki->SetValueToControl(QStringLiteral("NAZWA"), QStringLiteral("Po zapisie"));
            // After the answer Nie the form's result stays 0. Returning that 0 from the step then
            // closes the editor as a cancellation, so the changed name and port are not committed.
            f.btZatwierdzClick();
            wynikFormy = f.JakiWynik();
            return wynikFormy;
        });
        EXPECT_EQ(wynik > 0, p.zapisany) << wynik;
        if (!p.zapisany) {
            EXPECT_EQ(wynikFormy, 0);
        }
        EXPECT_EQ(komunikaty.texts(), p.teksty);
        EXPECT_TRUE(AppLog::HasloZgodne(QString::fromUtf8(p.hasloPo), kolumna(id, "HASLO")));
        EXPECT_EQ(kolumna(id, "NAZWA"), p.zapisany ? QStringLiteral("Po zapisie") : QString());
        EXPECT_EQ(kolumna(id, "SMTP_PORT_NUMBER"), p.zapisany ? QStringLiteral("25") : QString());
        // The two flags are joined into one text, "00" when neither was written, although both
        // controls were set to 1 above.
        EXPECT_EQ(kolumna(id, "ADMINISTRATOR") + kolumna(id, "VYN"), QStringLiteral("00"));
        // The next case creates a user with the same code.
        wykonaj(QStringLiteral("DELETE FROM UZYTKOWNICY WHERE ID = ") + id);
    }
}

// Who administers the users makes a user a cashier (the point of sale's cashier mode); without the
// right the box is shown disabled and never written.
TEST_F(UztEdc, KasjeraUstawiaAdministrujacyUzytkownikami)
{
    // One's own profile is open to the user without the users' right.
    const QString id = uzytkownik(QStringLiteral("UZT_NA_KASE"));
    const QString zalogowany = AppData->Uzytkownik()[QStringLiteral("ID")];
    // The edited user becomes the logged-in one, so that the editor opens even in the round
    // without UPR_ADM_UZT. The session data is shared by the whole program, hence the old id is
    // put back at the end.
    AppData->Uzytkownik()[QStringLiteral("ID")] = id;
    // The round without the right must come first. Both work on the same row, and a KASJER of 1
    // saved by the other round would still be there when 0 is expected.
    for (const bool administruje : {false, true}) {
        SCOPED_TRACE(administruje);
        prawa(vyn::test::PrawaLogiki()
              + (administruje ? QStringLiteral(",UPR_ADM_UZT") : QStringLiteral(",UPR_QVR_EPR")));
        // Starts as the opposite of what is expected, so a form that never opened fails the check
        // below.
        bool wlaczony = !administruje;
        edytuj(id, [&](TfrUztEdc &f) {
            wlaczony = f.ckKasjer->isEnabled();
            // Sets the value even when the box is disabled, so the test covers what the save
            // writes and not only what the user can click.
            f.Kontrolki->SetValueToControl(QStringLiteral("KASJER"), QStringLiteral("1"));
            f.btZatwierdzClick();
            return f.JakiWynik();
        });
        EXPECT_EQ(wlaczony, administruje);
        EXPECT_EQ(kolumna(id, "KASJER"), administruje ? QStringLiteral("1") : QStringLiteral("0"));
    }
    AppData->Uzytkownik()[QStringLiteral("ID")] = zalogowany;
    wykonaj(QStringLiteral("DELETE FROM UZYTKOWNICY WHERE ID = ") + id);
}

// The mail password can be decoded again, unlike the login password, so an untouched one must not
// be encoded a second time on save.
TEST_F(UztEdc, HasloPocztySzyfrowaneTylkoPoZmianie)
{
    const QString klucz = kluczHasel();
    const QString zapisane = AppLog::EncodePass(QStringLiteral("stare-smtp"), klucz);
    const QString id = uzytkownik(QStringLiteral("UZT_SMTP"), QStringLiteral("SMTP_PASSWORD, UZYTKOWNIK_LOKALNY"),
                                  QStringLiteral("'%1', 1").arg(zapisane));
    // The first round saves without touching the password and needs the value inserted above; the
    // second replaces it.
    for (const bool zmien : {false, true}) {
        SCOPED_TRACE(zmien);
        ASSERT_GT(edytuj(id,
                         [&](TfrUztEdc &f) {
                             if (zmien) {
                                 f.ckHasloSmtp->click();
                                 f.edSmtp_Password->setText(QStringLiteral("nowe-smtp"));
                             }
                             f.btZatwierdzClick();
                             return f.JakiWynik();
                         }),
                  0);
        const QString po = kolumna(id, "SMTP_PASSWORD");
        // One decoding has to give the plain text. Had the unchanged value been encoded again,
        // DecodePass would return the encoded text instead of "stare-smtp".
        EXPECT_EQ(AppLog::DecodePass(po, klucz), zmien ? QStringLiteral("nowe-smtp") : QStringLiteral("stare-smtp"));
        // Both plain passwords contain "smtp", so this one check catches either of them stored as
        // typed.
        EXPECT_FALSE(po.contains(QStringLiteral("smtp")));
    }
}

TEST_F(UztEdc, NieaktywnyIUprawnieniaWedlugPrawa)
{
    const QString zwykly = uzytkownik(QStringLiteral("UZT_ZWYKLY"));
    const QString admin = uzytkownik(QStringLiteral("UZT_ADMIN"), QStringLiteral("ADMINISTRATOR"), QStringLiteral("1"));
    const QString vyn = uzytkownik(QStringLiteral("UZT_VYN"), QStringLiteral("VYN"), QStringLiteral("1"));
    const QString ja = uzytkownik(QStringLiteral("UZT_JA"));
    // The logged-in user decides the cases about oneself: the same account gets a locked
    // "Nieaktywny" box whatever its rights are.
    AppData->Uzytkownik()[QStringLiteral("ID")] = ja;
    struct Przypadek
    {
        const char *co;
        QString prawa, id;
        // Two separate rules. The box depends on who is edited, while the rights page depends on
        // the editing user's UPR_ADM_UZT, so an administrator's account shows the page but keeps
        // the box locked.
        bool nieaktywny, uprawnienia;
    };
    const std::vector<Przypadek> przypadki = {
        {"an ordinary user, with UPR_ADM_UZT", QStringLiteral("UPR_ADM_UZT"), zwykly, true, true},
        {"an administrator", QStringLiteral("UPR_ADM_UZT"), admin, false, true},
        {"a maker account", QStringLiteral("UPR_ADM_UZT"), vyn, false, true},
        {"oneself, even with UPR_ADM_UZT", QStringLiteral("UPR_ADM_UZT"), ja, false, true},
        {"one's own profile without UPR_ADM_UZT", QStringLiteral("UPR_QVR_EPR"), ja, false, false},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.co);
        // The case's right is appended to the common comma-separated list, so the cases differ in
        // this one right only.
        prawa(vyn::test::PrawaLogiki() + u',' + p.prawa);
        bool otwarty = false;
        edytuj(p.id, [&](TfrUztEdc &f) {
            otwarty = true;
            EXPECT_EQ(f.ckNieaktywny->isEnabled(), p.nieaktywny);
            EXPECT_EQ(widoczna(f, "lcgUprawnienia"), p.uprawnienia);
            EXPECT_FALSE(widoczna(f, "lcgKasjerzy")) << "not the ZUNO variant";
            if (p.id == zwykly) {
                // The pages by item: "Kasjerzy" (3) is hidden here.
                const std::pair<int, const char *> zakladki[] = {{0, "uzt_edc_szczegoly.png"},
                                                                 {1, "uzt_edc_ustawienia.png"},
                                                                 {2, "uzt_edc_uprawnienia.png"},
                                                                 {4, "uzt_edc_poczta.png"}};
                for (const auto &[i, plik] : zakladki) {
                    // A hidden page keeps its index, so the mail page is 4 even though just four
                    // pages can be seen.
                    f.lcgZakladki->setItemIndex(i);
                    QApplication::processEvents();
                    zrzut(&f, plik);
                }
            }
            return 0;
        });
        EXPECT_TRUE(otwarty);
    }
}

TEST_F(UztEdc, ZakladkaKasjerowTylkoDlaKasjera)
{
    const int kasjerzy = IDX("MI_KSJ");
    // The test registers its own entry under this key and deletes it at the end, so it must not
    // start with one that belongs to somebody else.
    ASSERT_FALSE(AppIF->ListFrames.Exs(kasjerzy)) << "the sales plug-in is not loaded here";
    std::vector<TAppMapa> listy;
    // A substitute for the cashiers' list that creates no frame and only records the parameters it
    // was asked with. The map is copied because it is read after the editor has closed; a null
    // pointer is recorded as an empty map.
    AppIF->ListFrames.InsOvr(kasjerzy, [&](int, int, TAppMapa *p, QWidget *) -> TvynFrame * {
        listy.push_back(p ? *p : TAppMapa{});
        return nullptr;
    });
    const QString program = IF->Knf(QStringLiteral("PROGRAM_NAME")).toString();
    const QString kasjer = uzytkownik(QStringLiteral("UZT_KASJER"), QStringLiteral("KASJER"), QStringLiteral("1"));
    const QString sprzedawca = uzytkownik(QStringLiteral("UZT_BEZ_KASY"));
    struct Przypadek
    {
        const char *program;
        QString id;
        // The page and the list are expected separately: for a user who is no cashier the page is
        // hidden, yet the list is still requested once.
        bool zakladka, lista;
    };
    const std::vector<Przypadek> przypadki = {
        {"ZUNO", kasjer, true, true},
        {"ZUNO", sprzedawca, false, true},
        {"TARVO", kasjer, true, true},
        {"TARVO", sprzedawca, false, true},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(std::string(p.program) + " " + p.id.toStdString());
        IF->DelKnf(QStringLiteral("PROGRAM_NAME"));
        IF->SetKnf(QStringLiteral("PROGRAM_NAME"), QLatin1String(p.program));
        listy.clear();
        edytuj(p.id, [&](TfrUztEdc &f) {
            EXPECT_EQ(widoczna(f, "lcgKasjerzy"), p.zakladka);
            return 0;
        });
        ASSERT_EQ(listy.size(), p.lista ? 1u : 0u);
        if (p.lista) {
            EXPECT_EQ(AppLog::vynValue(&listy.front(), QStringLiteral("_@FK_FIELD")), QStringLiteral("FK_UZT"));
            // The list must be bound to the edited user: its FK_UZT has to equal the id of the
            // user whose form was opened.
            EXPECT_EQ(AppLog::vynValue(&listy.front(), QStringLiteral("_@FK_VALUE")), p.id);
        }
    }
    IF->DelKnf(QStringLiteral("PROGRAM_NAME"));
    IF->SetKnf(QStringLiteral("PROGRAM_NAME"), program);
    // The registered function holds listy by reference, so it has to be removed before the test
    // ends and the vector goes out of scope.
    AppIF->ListFrames.Del(kasjerzy);
}

TEST_F(UztEdc, DrzewoUprawnien)
{
    const QString id = uzytkownik(QStringLiteral("UZT_DRZEWO"));
    nadaj(id, "UPR_ADM_KNF");
    nadaj(id, "UPR_ADM_UZT");
    // The committed rights before the edition. They are compared twice, once while the editor is
    // open with changes made and once after it is cancelled.
    const QString przed = nadania(id);
    bool sprawdzony = false;
    edytuj(id, [&](TfrUztEdc &f) {
        // Leaves show their flag; a parent whose children are all granted shows granted, its own
        // flag 0.
        EXPECT_EQ(stan(f, kUprKnf), 1);
        EXPECT_EQ(stan(f, kUprAdm), 1);
        // The call to stan just above has left the focus on the parent, so this is the parent's
        // node.
        EXPECT_EQ(f.dbtlUprawnienia->focusedNode()->stateIndex(), 1) << "the image shows the state";
        EXPECT_EQ(stan(f, QStringLiteral("4")), 0) << "nothing granted under \"Funkcje ogólne\"";
        // A click beside the image changes nothing.
        kliknij(f, kUprAdm, false);
        EXPECT_EQ(stan(f, kUprAdm), 1);
        EXPECT_EQ(stan(f, kUprKnf), 1);
        // On the image: its own flag 0 goes to 1 with the shown state 1, and the branch is revoked.
        kliknij(f, kUprAdm, true);
        EXPECT_EQ(stan(f, kUprAdm), 0);
        EXPECT_EQ(stan(f, kUprKnf), 0);
        EXPECT_EQ(stan(f, kUprUzt), 0);
        EXPECT_EQ(f.dbtlUprawnienia->focusedNode(), wezel(f, kUprAdm));
        // Nothing shown: granted with the branch; one child revoked: partly granted.
        kliknij(f, kUprAdm, true);
        EXPECT_EQ(stan(f, kUprUzt), 1);
        // After the branch was granted both children are at 1. Revoking one leaves 0 and 1 under
        // the parent, hence its state 2.
        kliknij(f, kUprKnf, true);
        EXPECT_EQ(stan(f, kUprKnf), 0);
        EXPECT_EQ(stan(f, kUprAdm), 2);
        EXPECT_EQ(nadania(id), przed) << "nobody else sees the changes yet";
        sprawdzony = true;
        return 0;   // "Anuluj"
    });
    ASSERT_TRUE(sprawdzony);
    EXPECT_EQ(nadania(id), przed) << "rolled back with the user";
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

// One's own profile (UPR_QVR_EPR, no administrator) changes one's own password and nothing that
// raises one: the administrator's flag shown is not written, and a right switched as the tree
// switches it is refused without UPR_ADM_UZT, in the editor's transaction as after it.
TEST_F(UztEdc, WlasnyProfilZmieniaTylkoHaslo)
{
    const QString ja = uzytkownik(QStringLiteral("UZT_PROFIL"), QStringLiteral("HASLO, ADMINISTRATOR"),
                                  QStringLiteral("'%1', 0").arg(AppLog::SkrotHasla(QStringLiteral("stare"))));
    AppData->Uzytkownik()[QStringLiteral("ID")] = ja;
    // Together with the id above and the rights below, this makes the session an ordinary user
    // working on his own account.
    AppData->Uzytkownik()[QStringLiteral("ADMINISTRATOR")] = QStringLiteral("0");
    prawa(vyn::test::PrawaLogiki() + QStringLiteral(",UPR_QVR_EPR"));
    const QString przed = nadania(ja);
    // Starts at a value that the check after the edition rejects, so the refusal has to come from
    // the call itself.
    int zmianaPrawa = 1;
    const int wynik = edytuj(ja, [&](TfrUztEdc &f) {
        EXPECT_FALSE(widoczna(f, "lcgUprawnienia"));
        EXPECT_FALSE(f.ckAdministrator->isEnabled());
        // The request to grant UPR_ADM_UZT to oneself: the new flag is 1 while the state shown is
        // 0. With a shown state of 1 the same flag would mean revoking, as in the click on the
        // parent in DrzewoUprawnien.
        TAppMapa we{{QStringLiteral("UZT_ID"), ja},
                    {QStringLiteral("UPR_ID"), kUprUzt},
                    {QStringLiteral("AKTYWNE"), QStringLiteral("1")},
                    {QStringLiteral("STAN"), QStringLiteral("0")}};
        TAppMapa wy;
        // The rights page is hidden here, so there is no tree to click; the operation is called
        // directly, with the open form as its owner.
        zmianaPrawa = TLog::OperacjaObiektu(kUzt, sloty::uzt::kChangeRights, &we, &f, 0, &wy);
        f.ckHaslo->click();
        f.edHaslo->setText(QStringLiteral("nowe"));
        f.edHaslo2->setText(QStringLiteral("nowe"));
        f.Kontrolki->SetValueToControl(QStringLiteral("ADMINISTRATOR"), QStringLiteral("1"));
        f.btZatwierdzClick();
        return f.JakiWynik();
    });
    // The refused right does not spoil the rest: the profile is still saved with the new password.
    EXPECT_GT(wynik, 0);
    EXPECT_LE(zmianaPrawa, 0);
    // Exactly one message, from the refused right. The administrator's flag is left unwritten
    // without any message of its own.
    EXPECT_EQ(komunikaty.texts(), QStringList{TLog::BrakUprawnien});
    EXPECT_TRUE(AppLog::HasloZgodne(QStringLiteral("nowe"), kolumna(ja, "HASLO")));
    EXPECT_EQ(kolumna(ja, "ADMINISTRATOR"), QStringLiteral("0"));
    EXPECT_EQ(nadania(ja), przed);
}

TEST_F(UztEdc, AdministratorZachowujePrawoDoUzytkownikow)
{
    struct Przypadek
    {
        const char *co;
        // The flag inserted as 1. The third case uses NIEAKTYWNY so that the same insert serves a
        // user who is neither an administrator nor a maker account.
        const char *kolumna;
        // Expected twice: as the node's state right after the click and as AKTYWNE in the table
        // after the save.
        int poKliknieciu;
    };
    for (const Przypadek &p :
         {Przypadek{"an administrator keeps it", "ADMINISTRATOR", 1}, Przypadek{"a maker account keeps it", "VYN", 1},
          Przypadek{"an ordinary user loses it", "NIEAKTYWNY", 0}}) {
        SCOPED_TRACE(p.co);
        const QString id = uzytkownik(QStringLiteral("UZT_STRAZ"), QLatin1String(p.kolumna), QStringLiteral("1"));
        // Granted before the editor opens, so the click on the image asks to take the right away.
        nadaj(id, "UPR_ADM_UZT");
        edytuj(id, [&](TfrUztEdc &f) {
            kliknij(f, kUprUzt, true);
            EXPECT_EQ(stan(f, kUprUzt), p.poKliknieciu);
            f.btZatwierdzClick();
            return f.JakiWynik();
        });
        // A revoked right keeps its row with AKTYWNE 0, so the value is read and not the number of
        // rows.
        EXPECT_EQ(wartosc(QStringLiteral("SELECT AKTYWNE FROM UZYTKOWNICY_UPRAWNIENIA WHERE ID = %1 AND FK_UPR = %2")
                              .arg(id, kUprUzt)),
                  QString::number(p.poKliknieciu));
        // The rights refer to the user by ID, so they go before the user. The code UZT_STRAZ is
        // then free for the next case.
        wykonaj(QStringLiteral("DELETE FROM UZYTKOWNICY_UPRAWNIENIA WHERE ID = ") + id);
        wykonaj(QStringLiteral("DELETE FROM UZYTKOWNICY WHERE ID = ") + id);
    }
}

TEST_F(UztEdc, TestPocztyZUstawienIndywidualnychLubGlobalnych)
{
    const QString klucz = kluczHasel();
    // Put back after the test: the columns the configuration tests restore and the login and sender.
    const QString przywroc = przywrocenieKonfiguracji();
    // Read before the UPDATE below, because afterwards the table holds the test's values.
    const QString login = konfiguracja("SMTP_LOGIN"), nadawca = konfiguracja("SMTP_EMAIL");
    // The global account differs from the user's in all six settings, so a value taken from the
    // wrong account shows up in the comparison.
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET SMTP_SERVER = 'smtp.firma.test', SMTP_LOGIN = 'firma', "
                           "SMTP_EMAIL = 'biuro@firma.test', SMTP_PASSWORD = '%1', SMTP_PORT_NUMBER = 465, "
                           "SMTP_SECURE_CONNECTION = 1 WHERE ID = 1")
                .arg(AppLog::EncodePass(QStringLiteral("globalne"), klucz)));
    const QString id = uzytkownik(
        QStringLiteral("UZT_POCZTA"),
        QStringLiteral("EMAIL, SMTP_SERVER, SMTP_LOGIN, SMTP_PASSWORD, SMTP_PORT_NUMBER, SMTP_SECURE_CONNECTION"),
        QStringLiteral("'jan@uzt.test', 'smtp.jan.test', 'jan', '%1', 587, 2")
            .arg(AppLog::EncodePass(QStringLiteral("wlasne"), klucz)));
    // The settings as the mail logic should receive them: the password decoded, although both
    // tables hold it encoded, and the sender taken from SMTP_EMAIL here but from the user's EMAIL
    // in the other map.
    const TAppMapa globalne{{QStringLiteral("_SMTP_SERVER"), QStringLiteral("smtp.firma.test")},
                            {QStringLiteral("_SMTP_LOGIN"), QStringLiteral("firma")},
                            {QStringLiteral("_SENDER_ADDRESS"), QStringLiteral("biuro@firma.test")},
                            {QStringLiteral("_SMTP_PASSWORD"), QStringLiteral("globalne")},
                            {QStringLiteral("_SMTP_PORT_NUMBER"), QStringLiteral("465")},
                            {QStringLiteral("_SMTP_SECURE_CONNECTION"), QStringLiteral("1")}};
    const TAppMapa wlasne{{QStringLiteral("_SMTP_SERVER"), QStringLiteral("smtp.jan.test")},
                          {QStringLiteral("_SMTP_LOGIN"), QStringLiteral("jan")},
                          {QStringLiteral("_SENDER_ADDRESS"), QStringLiteral("jan@uzt.test")},
                          {QStringLiteral("_SMTP_PASSWORD"), QStringLiteral("wlasne")},
                          {QStringLiteral("_SMTP_PORT_NUMBER"), QStringLiteral("587")},
                          {QStringLiteral("_SMTP_SECURE_CONNECTION"), QStringLiteral("2")}};
    struct Przypadek
    {
        const char *co;
        // One text for both controls; its first character also tells whether the server and login
        // fields should be enabled.
        const char *indywidualne;   // SERWER_LOKALNY, UZYTKOWNIK_LOKALNY
        const TAppMapa &oczekiwane;
    };
    for (const Przypadek &p : {Przypadek{"both unticked: the global account", "0", globalne},
                               Przypadek{"both ticked: the user's own", "1", wlasne}}) {
        SCOPED_TRACE(p.co);
        // The calls are counted for each case, so those of the previous one must not remain.
        poczta()->wywolania.clear();
        edytuj(id, [&](TfrUztEdc &f) {
            for (const char *k : {"SERWER_LOKALNY", "UZYTKOWNIK_LOKALNY"})
                f.Kontrolki->SetValueToControl(QLatin1String(k), QLatin1String(p.indywidualne));
            // Both handlers are called once the two values are set, so the enabled fields and the
            // tested settings reflect the new state of the boxes.
            f.ckSerwer_LokalnyClick();
            f.ckUzytkownik_LokalnyClick();
            EXPECT_EQ(f.findChild<QWidget *>(QStringLiteral("edSmtp_Server"))->isEnabled(), *p.indywidualne == '1');
            EXPECT_EQ(f.findChild<QWidget *>(QStringLiteral("edSmtp_Login"))->isEnabled(), *p.indywidualne == '1');
            f.btTest->click();
            f.btWiadomoscTestowa->click();
            return 0;
        });
        // Asserted, not expected, because the next lines index the list. The order follows the
        // clicks: the connection test, then the test message.
        ASSERT_EQ(poczta()->wywolania.size(), 2u);
        EXPECT_EQ(poczta()->wywolania[0].slot, sloty::eml::kTestujPolaczenieSmtp);
        EXPECT_EQ(poczta()->wywolania[1].slot, sloty::eml::kWiadomoscTestowa);
        for (const WywolanieSmtp &w : poczta()->wywolania)
            EXPECT_EQ(w.ustawienia, p.oczekiwane);
    }
    wykonaj(przywroc);
    // Keeps NULL and an empty text apart: a null login is written back as NULL, an empty one as ''
    // and "firma" as 'firma'.
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET SMTP_LOGIN = %1, SMTP_EMAIL = %2 WHERE ID = 1")
                .arg(login.isNull() ? QStringLiteral("NULL") : u'\'' + login + u'\'',
                     nadawca.isNull() ? QStringLiteral("NULL") : u'\'' + nadawca + u'\''));
}

TEST_F(UztEdc, ListaBezProdukcjiKontSerwisowychIUsuwania)
{
    const QString zwykly = uzytkownik(QStringLiteral("UZT_LISTA"));
    uzytkownik(QStringLiteral("UZT_PRODUKCJA"), QStringLiteral("PRODUKCJA"), QStringLiteral("1"));
    uzytkownik(QStringLiteral("UZT_SERWIS"), QStringLiteral("VYN"), QStringLiteral("1"));
    // Declared before lista, so it is destroyed after it; the frame is gone by the time its host
    // is taken down.
    QWidget host;
    TAppMapa parametry;
    std::unique_ptr<TfmUztLst> lista(qobject_cast<TfmUztLst *>(AppIF->fmLista(kUzt, kUzt, kUzt, &parametry, &host)));
    ASSERT_NE(lista, nullptr);
    host.resize(900, 500);
    host.show();
    QApplication::processEvents();
    // Refreshing with an id also makes that user the current row, which the attempt to delete
    // below depends on.
    lista->Refresh(zwykly.toInt());
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" · LISTA UŻYTKOWNIKÓW · "));
    QStringList kody;
    for (int r = 0; r < lista->tvMain->rowCount(); ++r)
        kody << lista->tvMain->value(r, QStringLiteral("KOD")).toString();
    EXPECT_TRUE(kody.contains(QStringLiteral("UZT_LISTA")));
    EXPECT_FALSE(kody.contains(QStringLiteral("UZT_PRODUKCJA")));
    EXPECT_FALSE(kody.contains(QStringLiteral("UZT_SERWIS")));
    // No delete: neither the button nor the popup, and the frame's delete refuses.
    EXPECT_TRUE(lista->sbUsun->isHidden());
    // For an action this is its own flag, so it can be checked without opening the popup.
    EXPECT_FALSE(lista->miUsunRekord->isVisible());
    ASSERT_EQ(lista->BiezaceId(), zwykly.toInt());
    // Called directly, past the hidden button and menu item, to show that the refusal lies in the
    // frame and not only in what is displayed.
    lista->DeleteRecord();
    EXPECT_EQ(komunikaty.texts(), QStringList());   // not even the question
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM UZYTKOWNICY WHERE ID = ") + zwykly), 1);
    zrzut(lista.get(), "uzt_lista.png");
}

}   // namespace
