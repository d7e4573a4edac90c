// SPDX-License-Identifier: GPL-3.0-or-later
// The employee card as the employee logic opens it (adding, editing, cloning inside the logic's own
// transaction), shown offscreen and played by the test; every result read from the test's own
// connection after the card closed.

#include "KartaTestSupport.h"
#include "uxfmListaBazowa.h"

#include <QToolButton>

using namespace krt_test;

namespace {

// A clone and an added employee must both open under the "new employee" title with a
// nine-character identifier, while an existing one opens under the edit title. None of the steps
// confirms, so the fixture cancels each card.
TEST_F(Karta, DodanieIKlonTytulemNowegoIIdentyfikatorem)
{
    const QString zrodlo = zatrudniony("KRT-ZRODLO");
    QString tytulKlonu, idKlonu;
    // Values are copied out while the card is alive and checked after the logic returns. The step
    // must be set before the call, because the card is opened and closed inside it.
    karta() = [&](TfrPrcEdc &f) {
        tytulKlonu = tytul(f);
        idKlonu = wartosc(f, "NUMER_SERYJNY");
    };
    logPrc().Klonuj(zrodlo.toInt(), nullptr, nullptr, nullptr);
    EXPECT_EQ(tytulKlonu, u" · NOWY PRACOWNIK · ");
    EXPECT_EQ(idKlonu.size(), 9);

    QString tytulNowego, idPrzed, idPo;
    karta() = [&](TfrPrcEdc &f) {
        tytulNowego = tytul(f);
        idPrzed = wartosc(f, "NUMER_SERYJNY");
        // Only the length is checked before and after the button, as the identifier is generated
        // and its text cannot be foreseen.
        QTest::mouseClick(pole<QWidget>(f, "btGeneruj"), Qt::LeftButton);
        idPo = wartosc(f, "NUMER_SERYJNY");
    };
    logPrc().Dodaj(nullptr, nullptr, nullptr);
    EXPECT_EQ(tytulNowego, u" · NOWY PRACOWNIK · ");
    // The row the add operation stored is a new employee too: it gets its identifier at once.
    EXPECT_EQ(idPrzed.size(), 9) << idPrzed.toStdString();
    EXPECT_EQ(idPo.size(), 9);

    QString tytulEdycji;
    edytuj(zrodlo, [&](TfrPrcEdc &f) { tytulEdycji = tytul(f); });
    EXPECT_EQ(tytulEdycji, u" · EDYCJA PRACOWNIKA · ");
}

// A new employee confirmed with only a code is saved with its generated identifier; an identifier
// the user emptied is refused naming the field the card shows ("Id").
TEST_F(Karta, NowyPracownikZSamymKodemZapisany)
{
    const struct
    {
        const char *kod;
        bool wyczyscId;
        const char *komunikat;
    } przypadki[] = {{"KRT-NOWY-KOD", false, ""}, {"KRT-NOWY-BEZ-ID", true, "Pole 'Id' nie może być puste!"}};
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.kod);
        // The message collector is shared by both cases, so texts left from the first must not
        // count for the second.
        komunikaty.clear();
        karta() = [&](TfrPrcEdc &f) {
            wpisz(f, "edKod", QString::fromUtf8(p.kod));
            if (p.wyczyscId)
                linia(f, "edNumer_Seryjny")->clear();
            f.btZatwierdzClick();
        };
        const int wynik = logPrc().Dodaj(nullptr, nullptr, nullptr);
        // MAX with COALESCE yields one row even when nothing matches, so a refused employee reads
        // as "0", and a saved one as its key.
        const QString id = tekst(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM PRACOWNICY WHERE KOD = '%1'")
                                     .arg(QString::fromUtf8(p.kod)));
        if (p.wyczyscId) {
            // A refused confirmation leaves the card open; the fixture then rejects it, and the
            // logic reports no saved key.
            EXPECT_LE(wynik, 0);
            EXPECT_EQ(id, u"0");
            EXPECT_TRUE(komunikaty.texts().contains(QString::fromUtf8(p.komunikat)))
                << komunikaty.texts().join(u'\n').toStdString();
        } else {
            EXPECT_GT(wynik, 0) << komunikaty.texts().join(u'\n').toStdString();
            // kolumna() pastes its second argument into the SELECT, so an SQL expression works as
            // well as a column name.
            EXPECT_EQ(kolumna(id, "CHAR_LENGTH(NUMER_SERYJNY)"), u"9");
        }
    }
}

// Builds the card directly with key 0 instead of going through the logic, so the test itself must
// call Inicjalizuj(), AfterCreate() and BeforeShow(), in that order, before reading the defaults.
TEST_F(Karta, DomyslneDlaRekordu0)
{
    TAppMapa wartosci, params;
    TfrPrcEdc f(kPrc, false, QStringLiteral("0"), &wartosci, &params, nullptr);
    f.Inicjalizuj();
    f.AfterCreate();
    f.BeforeShow();
    EXPECT_EQ(wartosc(f, "ILOSC_DNI_URLOPU").toInt(), 20);
    EXPECT_EQ(wartosc(f, "ILOSC_DNI_URL_ZALEGLY").toInt(), 0);
    // Only hours and minutes are compared; any seconds after the fifth character are ignored.
    EXPECT_EQ(wartosc(f, "GODZINA_PRACY_OD").left(5), u"08:00");
    EXPECT_EQ(wartosc(f, "GODZINA_PRACY_DO").left(5), u"16:00");
    EXPECT_EQ(wartosc(f, "DATA_URODZENIA"), vyn::rtl::DateToStr(dzis().addYears(-30)));
    // Each check box is paired with the date it governs. Unchecked means the date is disabled,
    // though it already holds today's date.
    for (const auto &[ck, dt] :
         {std::pair{"ckDataUmowy", "dtDataZawarciaUmowy"}, std::pair{"ckDataUmowyKoniec", "dtDataWygasnieciaUmowy"},
          std::pair{"ckZwolnienie", "dtDataZwolnienia"}, std::pair{"ckOstatnieBadanie", "dtOstatnieBadanieLek"},
          std::pair{"ckNastBadanie", "dtNastepneBadanieLek"}, std::pair{"ckOstatnieSzk", "dtOstatnieSzkolenie"},
          std::pair{"ckNastSzk", "dtNastepneSzkolenie"}}) {
        EXPECT_FALSE(vyn::views::Zaznaczony(pole<w::CheckBoxEdit>(f, ck))) << ck;
        auto *data = pole<w::DateEdit>(f, dt);
        EXPECT_FALSE(data->isEnabled()) << dt;
        EXPECT_EQ(data->value().toDate(), dzis()) << dt;
    }
    // No key: the leave fields write nothing and nothing is used.
    EXPECT_EQ(pole<w::CalcEdit>(f, "ceWykorzystanyUrlop")->value().toInt(), 0);
    // With 20 days of leave, 0 carried over and 0 used, 20 remain.
    EXPECT_EQ(pole<w::CalcEdit>(f, "cePozostalo")->value().toInt(), 20);
}

// Both a missing birth date and one 101 years back, just past the limit, are shown as 30 years
// ago. Confirming without touching the field must also store that replacement.
TEST_F(Karta, DataUrodzeniaPustaLubSprzed100LatStaje30LatWstecz)
{
    const QString stary = iso(dzis().addYears(-101));
    for (const QString &zapisana : {QStringLiteral("NULL"), QStringLiteral("'%1'").arg(stary)}) {
        // The length of the SQL text keeps the two codes apart: NULL has 4 characters and gives
        // KRT-UR4, a quoted ISO date has 12 and gives KRT-UR12.
        const QString id = zatrudniony(QStringLiteral("KRT-UR%1").arg(zapisana.size()),
                                       QStringLiteral("DATA_URODZENIA = ") + zapisana);
        QString pokazana;
        const int wynik = edytuj(id, [&](TfrPrcEdc &f) {
            pokazana = wartosc(f, "DATA_URODZENIA");
            f.btZatwierdzClick();
        });
        EXPECT_GT(wynik, 0) << zapisana.toStdString();
        // The card shows the date in the application's format, while the column cast to text in
        // the next check is in ISO form.
        EXPECT_EQ(pokazana, vyn::rtl::DateToStr(dzis().addYears(-30)));
        EXPECT_EQ(kolumna(id, "DATA_URODZENIA"), iso(dzis().addYears(-30))) << zapisana.toStdString();
    }
}

// Department and contract lists are gathered from values already stored on employees, without
// repeats or blanks; the sex list is fixed.
TEST_F(Karta, ListyUzytychWartosciIListyStale)
{
    // Two employees share a department, which must be listed once, and the second has an empty
    // contract, which must not become an entry.
    zatrudniony("KRT-L1", QStringLiteral("DZIAL = 'KRT-Produkcja', UMOWA = 'KRT-Etat'"));
    zatrudniony("KRT-L2", QStringLiteral("DZIAL = 'KRT-Produkcja', UMOWA = ''"));
    // 'Inna' is not in the fixed sex list, so the card must show that field empty, while
    // 'Umysłowy' is shown as stored.
    const QString id =
        zatrudniony("KRT-L3", QStringLiteral("DZIAL = 'KRT-Biuro', PLEC = 'Inna', RODZAJ_PRACY = 'Umysłowy'"));
    QStringList dzialy, umowy, plcie;
    QString plec, rodzaj;
    const int wynik = edytuj(id, [&](TfrPrcEdc &f) {
        for (int i = 0; i < lista(f, "cbDzial")->count(); ++i)
            dzialy << lista(f, "cbDzial")->itemText(i);
        for (int i = 0; i < lista(f, "cbUmowa")->count(); ++i)
            umowy << lista(f, "cbUmowa")->itemText(i);
        for (int i = 0; i < lista(f, "cbPlec")->count(); ++i)
            plcie << lista(f, "cbPlec")->itemText(i);
        plec = wartosc(f, "PLEC");
        rodzaj = wartosc(f, "RODZAJ_PRACY");
        // Typed rather than picked: a position that no employee has yet must still be saved.
        lista(f, "cbStanowisko")->setEditText(QStringLiteral("KRT-Spawacz"));
        f.btZatwierdzClick();
    });
    ASSERT_GT(wynik, 0);
    // Counts single entries instead of comparing the full list, since other employees in the
    // database may add departments of their own.
    EXPECT_EQ(dzialy.count(QStringLiteral("KRT-Produkcja")), 1);
    EXPECT_EQ(dzialy.count(QStringLiteral("KRT-Biuro")), 1);
    EXPECT_FALSE(dzialy.contains(QString()));
    EXPECT_EQ(umowy.count(QStringLiteral("KRT-Etat")), 1);
    EXPECT_FALSE(umowy.contains(QString()));
    EXPECT_EQ(plcie, (QStringList{QString(), QStringLiteral("Kobieta"), QStringLiteral("Mężczyzna")}));
    EXPECT_EQ(plec, QString());
    EXPECT_EQ(rodzaj, u"Umysłowy");
    EXPECT_EQ(kolumna(id, "STANOWISKO"), u"KRT-Spawacz");
    EXPECT_EQ(kolumna(id, "DZIAL"), u"KRT-Biuro");
}

// Clearing a date's check box must store NULL, not the date left in the disabled editor. A bank
// and template never chosen must also stay NULL, and a plausible birth date must pass through
// unchanged.
TEST_F(Karta, WyczyszczonaDataIBrakBankuISzablonuZapisujaNull)
{
    const QString id =
        zatrudniony("KRT-ZW", QStringLiteral("DATA_ZWOLNIENIA = '2026-01-31', DATA_URODZENIA = '1990-05-05'"));
    bool zaznaczona = false;
    const int wynik = edytuj(id, [&](TfrPrcEdc &f) {
        auto *ck = pole<w::CheckBoxEdit>(f, "ckZwolnienie");
        zaznaczona = vyn::views::Zaznaczony(ck);
        ck->changeValue(false);
        EXPECT_FALSE(pole<w::DateEdit>(f, "dtDataZwolnienia")->isEnabled());
        f.btZatwierdzClick();
    });
    ASSERT_GT(wynik, 0);
    EXPECT_TRUE(zaznaczona);
    // kolumna() turns a database null into the text "NULL", so an empty string or a zero would
    // fail these checks.
    EXPECT_EQ(kolumna(id, "DATA_ZWOLNIENIA"), u"NULL");
    EXPECT_EQ(kolumna(id, "FK_PRC_BNK"), u"NULL");
    EXPECT_EQ(kolumna(id, "FK_PRC_KPS"), u"NULL");
    EXPECT_EQ(kolumna(id, "DATA_URODZENIA"), u"1990-05-05");
}

// The program name in the configuration decides which tabs are shown: "ZUNO" hides "Rozliczenia"
// and leaves six of the seven, "TARVO" shows them all. The second part covers the masked
// identifier and the length limit of one field.
TEST_F(Karta, ZakladkiIdentyfikatorIDlugosci)
{
    const QString id = zatrudniony("KRT-ZK");
    // The configuration outlives this test, so the original name is kept and put back after the
    // loop.
    const QString program = IF->Knf(QStringLiteral("PROGRAM_NAME")).toString();
    for (const char *wariant : {"ZUNO", "TARVO"}) {
        IF->DelKnf(QStringLiteral("PROGRAM_NAME"));
        IF->SetKnf(QStringLiteral("PROGRAM_NAME"), QLatin1String(wariant));
        QStringList zakladki;
        edytuj(id, [&](TfrPrcEdc &f) {
            QTabWidget *t = f.lcgTabbed->tabs();
            // Hidden tabs still count in count(), so each one has to be asked whether it is
            // visible.
            for (int i = 0; i < t->count(); ++i)
                if (t->isTabVisible(i))
                    zakladki << t->tabText(i);
        });
        const QStringList wszystkie{QStringLiteral("Dane osobowe"), QStringLiteral("Dane firmowe"),
                                    QStringLiteral("Rozliczenia"),  QStringLiteral("Kalendarz pracy"),
                                    QStringLiteral("Urlopy"),       QStringLiteral("Załączniki"),
                                    QStringLiteral("Uprawnienia")};
        QStringList oczekiwane = wszystkie;
        if (qstrcmp(wariant, "ZUNO") == 0)
            oczekiwane.removeAll(QStringLiteral("Rozliczenia"));
        EXPECT_EQ(zakladki, oczekiwane) << wariant;
    }
    IF->DelKnf(QStringLiteral("PROGRAM_NAME"));
    IF->SetKnf(QStringLiteral("PROGRAM_NAME"), program);

    edytuj(id, [&](TfrPrcEdc &f) {
        QLineEdit *numer = linia(f, "edNumer_Seryjny");
        EXPECT_EQ(numer->echoMode(), QLineEdit::Password);
        // The button is a toggle: the first click reveals the identifier, the second masks it
        // again.
        QTest::mouseClick(pole<QWidget>(f, "btId"), Qt::LeftButton);
        EXPECT_EQ(numer->echoMode(), QLineEdit::Normal);
        QTest::mouseClick(pole<QWidget>(f, "btId"), Qt::LeftButton);
        EXPECT_EQ(numer->echoMode(), QLineEdit::Password);
        QLineEdit *pesel = linia(f, "edPesel");
        pesel->clear();
        // Twelve digits are typed and the last one must be dropped, leaving eleven.
        QTest::keyClicks(pesel, QStringLiteral("123456789012"));
        EXPECT_EQ(pesel->text(), u"12345678901");
    });
}

TEST_F(Karta, BankWybranyLubAnulowany)
{
    const QString bank = nastepnyZGeneratora("G_BNK_ID");
    wykonaj(QStringLiteral("INSERT INTO BANKI (ID, KOD) VALUES (%1, 'KRT-BANK')").arg(bank));
    const QString id = zatrudniony("KRT-BNK");
    ListaZastepcza banki{"MI_BNK"};
    QString pokazany;
    banki.wynik = 0;
    edytuj(id, [&](TfrPrcEdc &f) {
        f.edBankPropertiesButtonClick(0);
        EXPECT_TRUE(pole<w::ButtonEdit>(f, "edBank")->text().isEmpty());
        banki.wynik = bank.toInt();
        f.edBankPropertiesButtonClick(0);
        pokazany = pole<w::ButtonEdit>(f, "edBank")->text();
        f.btZatwierdzClick();
    });
    // Asserted before front() is used, which is undefined on an empty container. Both clicks must
    // have reached the list.
    ASSERT_EQ(banki.wywolania.size(), 2u);
    EXPECT_TRUE(banki.wywolania.front().wybierz);
    EXPECT_EQ(pokazany, u"KRT-BANK");
    EXPECT_EQ(kolumna(id, "FK_PRC_BNK"), bank);
    // The fixture's TearDown does not delete banks, so the test removes its own. The employee's
    // reference is cleared first, so that the row no longer points to the bank being deleted.
    wykonaj(QStringLiteral("UPDATE PRACOWNICY SET FK_PRC_BNK = NULL WHERE ID = ") + id);
    wykonaj(QStringLiteral("DELETE FROM BANKI WHERE ID = ") + bank);
}

}   // namespace

namespace {

// The walk: the employee list's "Edytuj" opens the card through the logic; the saved row read back.
TEST_F(Karta, ZListyPracownikowPrzezKarteDoZapisanegoWiersza)
{
    const QString id = zatrudniony("KRT-SPACER");
    QWidget rodzic;
    rodzic.resize(900, 500);
    TAppMapa params;
    auto *pracownicy = qobject_cast<TxfmListaBazowa *>(AppIF->fmLista(IDX("MI_PRCMAIN"), kPrc, kPrc, &params, &rodzic));
    ASSERT_NE(pracownicy, nullptr);
    rodzic.show();
    // Refreshing with the key should make this employee the current row. The assertion below
    // matters because the edit button works on the current row, and a wrong one would change
    // another employee.
    pracownicy->Refresh(id.toInt());
    ASSERT_EQ(pracownicy->BiezaceId(), id.toInt());
    karta() = [&](TfrPrcEdc &f) {
        lista(f, "cbDzial")->setEditText(QStringLiteral("KRT-Spacer"));
        f.btZatwierdzClick();
    };
    // The click runs the whole edit before returning: the logic opens the card, the step above
    // confirms it, and the new department can be read on the next line.
    pracownicy->sbEdytuj->click();
    EXPECT_EQ(kolumna(id, "DZIAL"), u"KRT-Spacer");
}

}   // namespace
