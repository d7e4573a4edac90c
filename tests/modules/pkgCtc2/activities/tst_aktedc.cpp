// SPDX-License-Identifier: GPL-3.0-or-later
// The activity's edit form through the activities logic: titles, the contractor following the
// contact person, the ratings stored only when ticked, the next-contact planner of a new activity
// (an event made and linked) shown read-only on a saved one, the project cleared, the refused
// section; an attachment added in the attachments tab gone with a cancelled new activity, kept with a
// saved one.

#include "AktTestSupport.h"
#include "Convert.h"
#include "EditorTypes.h"
#include "Editors.h"
#include "FileDialog.h"
#include "uAppLog.h"
#include "uLogAkt.h"
#include "ufrAktEdc.h"
#include "uvynDbControls2.h"
#include "uxfmListaBazowa.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>

using namespace akt_test;

namespace {

// Each test commits its contractors, persons and projects through the test connection and then
// calls Dodaj or Edytuj on the activities logic. That call opens the form modally, so the steps
// that fill it in and close it are queued on the driver beforehand. Once the call returns, the row
// is read back through the second connection, where uncommitted values cannot show. Person
// choosers and the event editor are answered by recorders, which must exist before the form opens
// and whose notes are checked afterwards.
TfrAktEdc *forma(QWidget *w)
{
    // Null for a window of another class, so a step asserts on the result before it touches a
    // field.
    return qobject_cast<TfrAktEdc *>(w);
}

// Each test gets a fixture object of its own and so starts with an empty step queue and message
// recorder, while the plug-in is loaded once for the suite by Crm.
class AktywnoscForma : public Crm
{
protected:
    void SetUp() override
    {
        // These three codes replace the whole rights text of the user, so a right not named here
        // is absent during the test.
        prawa(QStringLiteral("UPR_CRM_AKT_DDW UPR_CRM_AKT_EDC UPR_CRM_AKT_USW"));
        // The logged-in user as a row of the users the form's combo lists.
        wykonaj(
            QStringLiteral("UPDATE OR INSERT INTO UZYTKOWNICY (ID, NOWY, KOD) VALUES (%1, 0, 'AKT_UZT') MATCHING (ID)")
                .arg(AppData->Uzytkownik()[QStringLiteral("ID")]));
    }
    // The rights text sits in application data that outlives the fixture, so it has to be replaced
    // here or the next test would run with this one's codes.
    void TearDown() override { prawa(vyn::test::PrawaLogiki()); }
    // Throws when no logic of this class is registered under MI_AKT, so a test ends with an
    // exception there instead of using a null pointer.
    LogAkt &akt() { return logika<LogAkt>("MI_AKT"); }
    // A new activity of the person with the form answered by the step, then confirmed; its key.
    int dodaj(const QString &okn, const std::function<void(TfrAktEdc &)> &krok, TAppMapa *params = nullptr)
    {
        // The steps are only queued here and run while Dodaj blocks in the form. Capturing krok by
        // reference holds because they run before this method returns.
        driver
            .then([&](QWidget *w) {
                // A failed ASSERT leaves just this lambda, not the test.
                ASSERT_NE(forma(w), nullptr);
                krok(*forma(w));
            })
            .press(QStringLiteral("btZatwierdz"));
        // The person enters through the start values; lokalne serves callers that do not need to
        // look at the parameters afterwards.
        TAppMapa wartosci{{QStringLiteral("FK_OKN"), okn}}, lokalne;
        const int id = akt().Dodaj(params ? params : &lokalne, &wartosci, nullptr);
        // Zero shows that both steps were used; a form that did not open would leave them in the
        // queue.
        EXPECT_EQ(driver.pending(), 0);
        return id;
    }
    ModalDriver driver;
};

// The three cases keep "not rated" apart from "rated at zero": an unticked rating is stored as
// NULL, a ticked one left at the bottom as 0.
TEST_F(AktywnoscForma, NowaAktywnoscIOceny)
{
    // A fixed clock lets the planner's default day be compared with a constant.
    const Zegar zegar(QDateTime(QDate(2026, 4, 7), QTime(10, 0)));
    const QString knt = kontrahent(QStringLiteral("AKT-FORMA"));
    const QString okn = osoba(knt, QStringLiteral("Formularzowa"));
    const struct
    {
        const char *opis;
        bool szanse, zadowolenie;
        int suwakSzans;
        // An empty text means NULL is expected, while "0" means a stored zero.
        QString zapisaneSzanse, zapisaneZadowolenie;
    } przypadki[] = {
        {"none ticked", false, false, 0, "", ""},
        {"chances ticked at 0", true, false, 0, "0", ""},
        {"both ticked", true, true, 70, "70", "0"},
    };
    for (const auto &p : przypadki) {
        // Made anew for each pass, because the run writes ZAPLANUJ_KONTAKT and FK_OKN into it and
        // values left from an earlier pass would satisfy the checks at the end.
        TAppMapa params;
        const int id = dodaj(
            okn,
            [&](TfrAktEdc &f) {
                EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · NOWA AKTYWNOŚĆ · "));
                EXPECT_EQ(f.Kontrahent->GetId(), knt.toInt()) << "the contractor of the person";
                EXPECT_FALSE(f.cbFk_Uzt->isEnabled());
                EXPECT_EQ(QString::number(f.Uzytkownik->GetId()), AppData->Uzytkownik()[QStringLiteral("ID")]);
                // The helper gives null when the field's input is no drop-down, so this guards the
                // line below, which expects the code written in SetUp.
                ASSERT_NE(lista(f.cbFk_Uzt), nullptr);
                EXPECT_EQ(lista(f.cbFk_Uzt)->currentText(), QStringLiteral("AKT_UZT"));
                EXPECT_TRUE(f.rbWychodzacy->isChecked());
                EXPECT_TRUE(f.ckZaplanuj->isEnabled());
                EXPECT_FALSE(f.ckZaplanuj->isChecked());
                EXPECT_FALSE(f.dtNastepny_Kontakt->isEnabled());
                // The day is filled from the clock although the field stays disabled until
                // planning is ticked.
                EXPECT_EQ(f.dtNastepny_Kontakt->value().toDate(), QDate(2026, 4, 7));
                EXPECT_FALSE(f.tbSzanseSprzedazy->isEnabled());
                // The boxes are set first because the slider is enabled by its box; the state is
                // read straight after, then the slider is moved.
                f.ckSzanseSprzedazy->setChecked(p.szanse);
                f.ckPoziomZadowolenia->setChecked(p.zadowolenie);
                EXPECT_EQ(f.tbSzanseSprzedazy->isEnabled(), p.szanse);
                f.tbSzanseSprzedazy->setValue(p.suwakSzans);
                f.rbPrzychodzacy->setChecked(true);
                f.meOpis->setValue(QStringLiteral("rozmowa"));
            },
            &params);
        ASSERT_GT(id, 0) << p.opis;
        const QString k = QString::number(id);
        EXPECT_EQ(kolumna(k, "NOWY"), QStringLiteral("0"));
        EXPECT_EQ(kolumna(k, "FK_AKT_KLN"), QString());
        EXPECT_EQ(kolumna(k, "FK_PRJ"), QString());
        EXPECT_EQ(kolumna(k, "KIERUNEK"), QStringLiteral("1"));
        EXPECT_EQ(kolumna(k, "OPIS"), QStringLiteral("rozmowa"));
        // The step does not set the kind of contact, so this is the default of a new activity;
        // rows written by the helper aktywnosc hold 'list' instead.
        EXPECT_EQ(kolumna(k, "RODZAJ_KONTAKTU"), QStringLiteral("telefon"));
        // The cast makes the check independent of how the column's type prints. It cannot tell
        // NULL from zero, since toInt gives 0 for both, so the emptiness is compared separately
        // below.
        EXPECT_EQ(
            liczba(QStringLiteral("SELECT CAST(SZANSE_SPRZEDAZY AS INTEGER) FROM AKTYWNOSC WHERE ID = %1").arg(k)),
            p.zapisaneSzanse.toInt());
        // In the second case the column holds 0 and is not empty; in the first it is NULL and
        // reads as empty.
        EXPECT_EQ(kolumna(k, "SZANSE_SPRZEDAZY").isEmpty(), p.zapisaneSzanse.isEmpty()) << p.opis;
        EXPECT_EQ(kolumna(k, "POZIOM_ZADOWOLENIA").isEmpty(), p.zapisaneZadowolenie.isEmpty()) << p.opis;
        EXPECT_EQ(AppLog::vynValue(&params, QStringLiteral("ZAPLANUJ_KONTAKT")), QStringLiteral("0"));
        EXPECT_EQ(AppLog::vynValue(&params, QStringLiteral("FK_OKN")), okn);
    }
    EXPECT_EQ(komunikaty.count(), 0);
}

TEST_F(AktywnoscForma, NastepnyKontaktPlanowanyIPokazanyPoZapisie)
{
    const Zegar zegar(QDateTime(QDate(2026, 4, 7), QTime(11, 30)));
    const QString knt = kontrahent(QStringLiteral("AKT-PLAN"));
    const QString okn = osoba(knt, QStringLiteral("Planowana"));
    // The recorder saves the handed-over values through the calendar's own logic, so the link
    // points at a real KALENDARZ row that can be queried.
    Formularz zdarzenie("MI_KLN", [](TWywolanie &w) {
        // Zapisz works on a copy, which keeps the recorded call as it was received.
        TAppMapa wartosci = w.wartosci;
        QString pole;
        return logika<TLog>("MI_KLN").Zapisz(false, QStringLiteral("0"), pole, &wartosci, false, false);
    });
    const int id = dodaj(okn, [](TfrAktEdc &f) {
        f.ckZaplanuj->click();
        EXPECT_TRUE(f.dtNastepny_Kontakt->isEnabled());
        f.dtNastepny_Kontakt->setValue(QDate(2026, 4, 14));
        obraz(&f, "aktywnosc_nowa");
    });
    ASSERT_GT(id, 0);
    ASSERT_EQ(zdarzenie.wywolania.size(), 1U);
    const QString link = kolumna(QString::number(id), "FK_AKT_KLN");
    ASSERT_FALSE(link.isEmpty());
    // Only a day was chosen in the form; the time is the clock's, so day 14 with a clock at 11:30
    // starts at 11:30 on day 14.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM KALENDARZ WHERE ID = %1 AND DATA_ROZPOCZECIA = "
                                    "TIMESTAMP '2026-04-14 11:30:00'")
                         .arg(link)),
              1);
    // Opened again: the planner shows the event's day, read-only.
    driver
        .then([](QWidget *w) {
            TfrAktEdc *f = forma(w);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · EDYCJA AKTYWNOŚCI · "));
            EXPECT_TRUE(f->ckZaplanuj->isChecked());
            EXPECT_FALSE(f->ckZaplanuj->isEnabled());
            EXPECT_FALSE(f->dtNastepny_Kontakt->isEnabled());
            // The clock still stands on day 7, so a default taken from it could not pass for the
            // event's day.
            EXPECT_EQ(f->dtNastepny_Kontakt->value().toDate(), QDate(2026, 4, 14));
            obraz(w, "aktywnosc_edycja");
        })
        .press(QStringLiteral("btZatwierdz"));
    TAppMapa params, wartosci;
    EXPECT_EQ(akt().Edytuj(id, &params, &wartosci, nullptr), id);
    EXPECT_EQ(kolumna(QString::number(id), "FK_AKT_KLN"), link) << "the link stays";
    // The recorder spans both the adding and the editing, so an event made by the second save
    // would raise this to 2.
    EXPECT_EQ(zdarzenie.wywolania.size(), 1U) << "no second event";
}

TEST_F(AktywnoscForma, OsobaInnegoKontrahentaProjektISekcje)
{
    // Each contractor has one person, so a change of person must show as a change of contractor
    // too.
    const QString knt = kontrahent(QStringLiteral("AKT-PIERWSZY"));
    const QString drugi = kontrahent(QStringLiteral("AKT-DRUGI"));
    const QString okn = osoba(knt, QStringLiteral("Pierwsza"));
    const QString inna = osoba(drugi, QStringLiteral("Druga"));
    const QString prj = nastepny("G_PRJ_ID");
    wykonaj(QStringLiteral("INSERT INTO PROJEKTY (ID, KOD) VALUES (%1, 'AKT-PRJ')").arg(prj));
    const QString id = aktywnosc(okn, QStringLiteral("FK_PRJ"), prj);
    Wybor osoby("MI_OKN", inna.toInt());
    driver
        .then([&](QWidget *w) {
            TfrAktEdc *f = forma(w);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->Projekt->GetId(), prj.toInt());
            // Emitting the signal replaces a click on the field's button. The recorder answers at
            // once with the other person's key, so the result can be read on the next line.
            Q_EMIT f->edFk_Okn->buttonClicked(0);
            EXPECT_EQ(f->Osoba->GetId(), inna.toInt());
            EXPECT_EQ(f->Kontrahent->GetId(), drugi.toInt());
            Q_EMIT f->edFk_Prj->buttonClicked(1);
            EXPECT_EQ(f->Projekt->GetId(), 0);
            // Section 7 does not exist; the call is answered with a message, which is checked
            // after the form closes.
            f->ControlsDep(7);
        })
        .press(QStringLiteral("btZatwierdz"));
    TAppMapa params, wartosci;
    EXPECT_EQ(akt().Edytuj(id.toInt(), &params, &wartosci, nullptr), id.toInt());
    ASSERT_EQ(osoby.wywolania.size(), 1U);
    const TAppMapa &p = osoby.wywolania.front().params;
    // The chooser was opened while the first person was still set, so it is narrowed to the first
    // contractor and not to the one chosen.
    EXPECT_EQ(AppLog::vynValue(&p, QStringLiteral("FK_KNT")), knt);
    EXPECT_EQ(AppLog::vynValue(&p, QStringLiteral("_@NO_DETAILS")), QStringLiteral("1"));
    // Comparing the whole list also proves that saving raised no further message.
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Próba wywołania nieistniejącej sekcji 7!")});
    EXPECT_EQ(kolumna(id, "FK_OKN"), inna);
    EXPECT_EQ(kolumna(id, "FK_PRJ"), QString()) << "the cleared project stored as none";
    EXPECT_EQ(kolumna(id, "RODZAJ_KONTAKTU"), QStringLiteral("list"));
}

// The attachments tab of a new activity adds through the file dialog and the attachment's own form;
// the row and the bytes live inside the activity's transaction: a cancelled activity leaves neither,
// a saved one keeps both.
TEST_F(AktywnoscForma, ZalacznikNowejAktywnosci)
{
    // Must come before the form is built, because its attachments tab takes the list from this
    // plug-in and the bytes go to the second database.
    ASSERT_TRUE(zalaczniki());
    const QString okn = osoba(kontrahent(QStringLiteral("AKT-ZLC")), QStringLiteral("Zalacznikowa"));
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    const QString sciezka = katalog.filePath(QStringLiteral("oferta.txt"));
    {
        // The inner block closes the file, so the bytes are on disk before the dialog hands out
        // the path.
        QFile plik(sciezka);
        ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
        plik.write("oferta dla klienta");
    }
    int dialogi = 0;
    // Puts the earlier dialog function back on leaving the test, also after a failed ASSERT.
    // Without it the global function would keep references to locals that are gone.
    struct Przywroc
    {
        vyn::rtl::FileDialogFunction poprzedni;
        ~Przywroc() { vyn::rtl::setFileDialogFunction(poprzedni); }
    } const przywroc{vyn::rtl::setFileDialogFunction([&](const vyn::rtl::FileDialogRequest &) {
        ++dialogi;
        return sciezka;
    })};
    const int mi = IDX("MI_AKT");
    for (const bool zapisz : {false, true}) {
        SCOPED_TRACE(zapisz ? "saved" : "cancelled");
        // Taken from the open form, because a cancelled Dodaj gives no key and its rows must still
        // be looked for.
        QString id;
        driver
            .then([&](QWidget *w) {
                TfrAktEdc *f = forma(w);
                ASSERT_NE(f, nullptr);
                id = f->IdRekordu;
                auto *lista = f->findChild<TxfmListaBazowa *>(QStringLiteral("fmZlcLst"));
                ASSERT_NE(lista, nullptr) << "the attachments tab holds the attachments list";
                // The click blocks in the attachment's form, which the next queued press confirms
                // while this step is still running; the last press then closes the activity's
                // form.
                lista->sbDodaj->click();
                if (zapisz)
                    obraz(lista, "aktywnosc_zalaczniki");
            })
            .press(QStringLiteral("btZatwierdz"))   // the attachment's own form
            .press(zapisz ? QStringLiteral("btZatwierdz") : QStringLiteral("btAnuluj"));
        TAppMapa wartosci{{QStringLiteral("FK_OKN"), okn}}, params;
        const int wynik = akt().Dodaj(&params, &wartosci, nullptr);
        EXPECT_EQ(driver.pending(), 0);
        // Steps left over from a failed pass would otherwise answer the forms of the next one.
        driver.clear();
        ASSERT_FALSE(id.isEmpty());
        EXPECT_EQ(wynik > 0, zapisz);
        const QString rekord = QStringLiteral("WHERE MI = %1 AND ID_REKORDU = %2").arg(mi).arg(id);
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ZALACZNIKI_NAGLOWKI ") + rekord), zapisz ? 1 : 0);
        // The header lies in the main database and the bytes in the binaries one, so both are
        // counted: 1 and 1 after a save, 0 and 0 after a cancel.
        EXPECT_EQ(ileBinariow(QStringLiteral("SELECT COUNT(*) FROM BINARIA ") + rekord), zapisz ? 1 : 0);
        if (zapisz) {
            // The text has 18 bytes, so a row with empty or cut data fails here.
            EXPECT_EQ(ileBinariow(QStringLiteral("SELECT OCTET_LENGTH(DANE) FROM BINARIA ") + rekord),
                      int(QByteArray("oferta dla klienta").size()));
        }
    }
    EXPECT_EQ(dialogi, 2);
}

}   // namespace
