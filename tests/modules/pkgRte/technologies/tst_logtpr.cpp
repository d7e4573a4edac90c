// SPDX-License-Identifier: GPL-3.0-or-later
// The technology logic on the test database: the validation in its order, the assembly
// technologies left alone, the add, edit and copy in transactions of their own (a cancelled form
// leaves nothing, read back through a second connection), and the wizard's two hooks.

#include "RteTestSupport.h"
#include "uLogTpr.h"

using namespace rte_test;

namespace {

int technologii()
{
    return liczba(QStringLiteral("SELECT COUNT(*) FROM TECHNOLOGIA_PRODUKCJI"));
}

TEST_F(Rte, WalidacjaTechnologiiWKolejnosciCzesci)
{
    auto &log = logika<LogTpr>("MI_TPR");
    const QString zGniazdem = operacja(QStringLiteral("OTC-GN"), typGniazda(QStringLiteral("TGN-GN")));
    // The false makes a type with no "gniazdo" of its own, the state the -201 refusal is about.
    const QString bezGniazda = operacja(QStringLiteral("OTC-BEZ"), typGniazda(QStringLiteral("TGN-BEZ"), false));
    // Made with 1, as the assembly technologies are here. It exists to hold a code, showing that
    // uniqueness is checked across both kinds.
    technologia(QStringLiteral("KOMPL-KOD"), 1);
    const QString dobra = technologia(QStringLiteral("DOBRA"));
    etap(dobra, QStringLiteral("E1"), zGniazdem);
    const QString pusta = technologia(QStringLiteral("PUSTA"));
    const QString zla = technologia(QStringLiteral("ZLA"));
    etap(zla, QStringLiteral("E1"), zGniazdem);
    // The first stage is in order and the second is not, so one bad stage is enough to refuse the
    // technology.
    etap(zla, QStringLiteral("E2"), bezGniazda);

    // wynik is the expected code, pole the field to be pointed at (empty when the fault is not in
    // a field), tekst a fragment of the message.
    struct Przypadek
    {
        const char *nazwa;
        QString pk;
        const char *kod;
        int wynik;
        const char *pole;
        const char *tekst;
    };
    // A record's own code does not count as a duplicate, so DOBRA passes with "DOBRA". The last
    // case has two faults, a taken code and a bad stage, and must give -205 and not -201: the code
    // is checked before the stages.
    const Przypadek przypadki[] = {
        {"kod technologii kompletacji", dobra, "KOMPL-KOD", -205, "KOD", "Pole 'Kod' musi mieć unikalną wartość."},
        {"własny kod", dobra, "DOBRA", 1, "", ""},
        {"bez etapu", pusta, "PUSTA", -204, "", "Nie zdefiniowano żadnej operacji technologicznej!"},
        {"typ gniazda bez gniazd", zla, "ZLA", -201, "", "typu gniazda, dla którego nie utworzono żadnego gniazda"},
        {"kod przed gniazdami", zla, "DOBRA", -205, "KOD", "Pole 'Kod'"},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // Cleared so that the count of 1 below belongs to this case, which also proves that
        // checking stops at the first fault and does not report both.
        komunikaty.clear();
        TAppMapa w{{QStringLiteral("KOD"), QLatin1String(p.kod)}};
        QString pole;
        EXPECT_EQ(log.SprawdzPoprawnosc(p.pk, &w, pole, true, false), p.wynik);
        EXPECT_EQ(pole, QLatin1String(p.pole));
        if (p.wynik < 0) {
            ASSERT_EQ(komunikaty.count(), 1);
            EXPECT_TRUE(komunikaty.lastText().contains(QString::fromUtf8(p.tekst)))
                << komunikaty.lastText().toStdString();
        } else {
            EXPECT_EQ(komunikaty.count(), 0);
        }
    }
    QString pole;
    TAppMapa w;
    // The same technology was refused with -201 above; with the last argument true the check lets
    // it through.
    EXPECT_EQ(log.SprawdzPoprawnosc(zla, &w, pole, true, true), 1);   // a deletion is Usun's to guard
}

TEST_F(Rte, TechnologiaKompletacjiNieJestEdytowanaAniUsuwana)
{
    auto &log = logika<LogTpr>("MI_TPR");
    FormularzZastepczy forma("MI_TPR");
    const QString kompletacja = technologia(QStringLiteral("KOMPL-1"), 1);
    TAppMapa p{{QStringLiteral("_@DONT_ASK"), QStringLiteral("1")}}, w;
    // Edit and delete refuse with different codes and messages, and the empty list of openings
    // below shows that the edit is refused before its form is reached.
    EXPECT_EQ(log.Edytuj(kompletacja.toInt(), &p, &w, nullptr), -202);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Nie można edytować wybranej technologii."));
    EXPECT_EQ(log.UsunRekord(kompletacja, &p), -203);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Nie można usunąć wybranej technologii."));
    EXPECT_TRUE(forma.otwarcia.empty());
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM TECHNOLOGIA_PRODUKCJI WHERE ID = ") + kompletacja), 1);

    // An ordinary one is edited in its form, committed when the form saves.
    const QString zwykla = technologia(QStringLiteral("ZWYKLA-1"));
    // Plays a form that writes the new name itself and returns the id if the update touched a row,
    // otherwise -1. Edytuj hands that result on, and the name read back afterwards shows that the
    // change was committed.
    forma.praca = [](const QString &id, TAppMapa *, TAppMapa *) {
        TvynRecord zmiana{{QStringLiteral("NAZWA"), QStringLiteral("Po edycji")}};
        QString pole;
        return AppIF->Tables.Val(IDX("MI_TPR"))->UpdatePk(&zmiana, pole, id, false, false) > 0 ? id.toInt() : -1;
    };
    EXPECT_EQ(log.Edytuj(zwykla.toInt(), &p, &w, nullptr), zwykla.toInt());
    ASSERT_EQ(forma.otwarcia.size(), 1u);
    EXPECT_TRUE(forma.otwarcia[0].edycja);
    EXPECT_EQ(tekst(QStringLiteral("SELECT NAZWA FROM TECHNOLOGIA_PRODUKCJI WHERE ID = ") + zwykla),
              QStringLiteral("Po edycji"));
    EXPECT_EQ(log.UsunRekord(zwykla, &p), 1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM TECHNOLOGIA_PRODUKCJI WHERE ID = ") + zwykla), 0);
}

TEST_F(Rte, DodanieTechnologiiZGrupaIFormularzem)
{
    auto &log = logika<LogTpr>("MI_TPR");
    FormularzZastepczy forma("MI_TPR");
    ListaZastepcza grupy("MI_GPR");
    const QString gpr = grupa(QStringLiteral("GRUPA-TPR"));
    struct Przypadek
    {
        const char *nazwa;
        QString grupaWWartosciach;
        // What the group list returns: a group's id, or 0 for a cancelled choice.
        int wybranaGrupa;
        bool zatwierdz;
        int wyborow;
        bool zostaje;
    };
    // With a group in the values the list is not opened; without one it is opened once, and
    // cancelling it ends the add. A cancelled form also leaves nothing, though by then the
    // technology has already been stored.
    const Przypadek przypadki[] = {
        {"grupa podana", gpr, 0, true, 0, true},
        {"grupa wybrana", QString(), gpr.toInt(), true, 1, true},
        {"wybór anulowany", QString(), 0, true, 1, false},
        {"formularz anulowany", gpr, 0, false, 0, false},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        forma.otwarcia.clear();
        grupy.wywolania.clear();
        grupy.wynik = p.wybranaGrupa;
        // The count keeps the codes apart. Starting from N technologies, the first case uses
        // NOWA-N and stays, so the second uses NOWA-(N+1); the last two may share NOWA-(N+2), as
        // neither stays.
        const QString kod = QStringLiteral("NOWA-%1").arg(technologii());
        forma.praca = [&](const QString &id, TAppMapa *, TAppMapa *) {
            TvynRecord zmiana{{QStringLiteral("KOD"), kod}};
            QString pole;
            // The code is written even when the form is then cancelled, so that case also proves
            // that a change made inside the form is undone.
            AppIF->Tables.Val(IDX("MI_TPR"))->UpdatePk(&zmiana, pole, id, false, false);
            return p.zatwierdz ? id.toInt() : 0;
        };
        const int przed = technologii();
        TAppMapa params, wartosci;
        if (!p.grupaWWartosciach.isEmpty())
            wartosci[QStringLiteral("FK_GPR")] = p.grupaWWartosciach;
        const int wynik = log.Dodaj(&params, &wartosci, nullptr);
        // Asserted because the lines below index the first call.
        ASSERT_EQ(int(grupy.wywolania.size()), p.wyborow);
        if (p.wyborow) {
            EXPECT_TRUE(grupy.wywolania[0].wybierz);
            EXPECT_EQ(grupy.wywolania[0].params[QStringLiteral("_@TITLE")], QStringLiteral(" · WYBIERZ GRUPĘ · "));
            EXPECT_EQ(grupy.wywolania[0].params[QStringLiteral("_@NO_DETAILS")], QStringLiteral("1"));
            EXPECT_EQ(grupy.wywolania[0].params[QStringLiteral("_@HIDE_BUTTONS")], QStringLiteral("1"));
        }
        EXPECT_EQ(technologii(), przed + (p.zostaje ? 1 : 0));
        if (p.zostaje) {
            EXPECT_GT(wynik, 0);
            EXPECT_EQ(
                tekst(
                    QStringLiteral("SELECT KOD || ':' || FK_GPR FROM TECHNOLOGIA_PRODUKCJI WHERE ID = %1").arg(wynik)),
                kod + u':' + gpr);
            ASSERT_EQ(forma.otwarcia.size(), 1u);
            // The form is opened for editing on the id that Dodaj returns: the row is created
            // first and completed in the form.
            EXPECT_TRUE(forma.otwarcia[0].edycja);
            EXPECT_EQ(forma.otwarcia[0].id, QString::number(wynik));
        } else {
            EXPECT_EQ(wynik, 0);
        }
    }
}

TEST_F(Rte, KopiaTechnologiiZFormularzem)
{
    auto &log = logika<LogTpr>("MI_TPR");
    FormularzZastepczy forma("MI_TPR");
    const QString zrodlo = technologia(QStringLiteral("ZRODLO-KOPII"));
    etap(zrodlo, QStringLiteral("A"));
    etap(zrodlo, QStringLiteral("B"));
    const int przed = technologii();
    TAppMapa p, w;
    EXPECT_EQ(log.Klonuj(zrodlo.toInt(), &p, &w, nullptr), 0);   // the form cancelled
    ASSERT_EQ(forma.otwarcia.size(), 1u);
    // An id above the source's shows that the copy already existed when the form opened, and the
    // unchanged count on the next line that it was undone.
    EXPECT_GT(forma.otwarcia[0].id.toInt(), zrodlo.toInt());
    EXPECT_EQ(technologii(), przed);
    forma.praca = [](const QString &id, TAppMapa *, TAppMapa *) { return id.toInt(); };
    const int kopia = log.Klonuj(zrodlo.toInt(), &p, &w, nullptr);
    EXPECT_GT(kopia, 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM TECHNOLOGIE_OPERACJE WHERE FK_TPR = %1").arg(kopia)), 2);
    // A missing source: the procedure's message and code, no form.
    forma.otwarcia.clear();
    komunikaty.clear();
    // No technology has this id. The negative code reaches the caller unchanged.
    EXPECT_EQ(log.Klonuj(999999, &p, &w, nullptr), -1473);
    EXPECT_TRUE(forma.otwarcia.empty());
    EXPECT_TRUE(komunikaty.lastText().contains(QStringLiteral("Nie odnaleziono technologii produkcji.")));
}

TEST_F(Rte, HakiKreatoraKodIReceptura)
{
    auto &log = logika<LogTpr>("MI_TPR");
    technologia(QStringLiteral("KOD-HAKA"));
    TAppMapa wynik;
    // The hook gives 1 for a code in use and 0 for a free one; an empty code counts as free.
    for (const auto &[kod, ile] : {std::pair{"", 0}, std::pair{"KOD-HAKA", 1}, std::pair{"KOD-BRAK", 0}}) {
        TAppMapa p{{QStringLiteral("KOD"), QLatin1String(kod)}};
        EXPECT_EQ(log.Operacja(LogTpr::sSprawdzUnikalnosc, &p, nullptr, 0, &wynik), ile) << kod;
    }

    Receptury receptury;
    TAppMapa p{{QStringLiteral("FK_TPR"), QStringLiteral("77")}};
    EXPECT_EQ(log.Operacja(LogTpr::sDodajRecepture, &p, nullptr, 0, &wynik), 0);   // the picker cancelled
    ASSERT_EQ(receptury.log.wybory.size(), 1u);
    EXPECT_EQ(receptury.log.wybory[0], (TAppMapa{{QStringLiteral("FK_TPR"), QStringLiteral("77")}}));
    EXPECT_TRUE(receptury.log.kopie.empty());
    // The picker now returns recipe 12 and the copying returns 40. The hook must give 40, the id
    // of the copy and not of the recipe chosen.
    receptury.log.wybrana = 12;
    receptury.log.kopia = 40;
    EXPECT_EQ(log.Operacja(LogTpr::sDodajRecepture, &p, nullptr, 0, &wynik), 40);
    ASSERT_EQ(receptury.log.kopie.size(), 1u);
    EXPECT_EQ(receptury.log.kopie[0].first, 12);
    // The copy is asked for without a product, through the "_@NULL" marker, and with the
    // technology passed to the hook.
    EXPECT_EQ(receptury.log.kopie[0].second,
              (TAppMapa{{QStringLiteral("FK_PRD"), QStringLiteral("_@NULL")},
                        {QStringLiteral("FK_TPR"), QStringLiteral("77")}}));

    // A recipe of this technology without a product (made with the picker's own "Dodaj") is the
    // technology's already: chosen, it is not copied into a second one.
    const QString tpr = technologia(QStringLiteral("KOD-HAKA-RCP"));
    const int wlasna = nastepny("G_RCP_ID").toInt();
    wykonajWBazie(
        QStringLiteral("INSERT INTO RECEPTURY (ID, KOD, FK_TPR) VALUES (%1, 'RCP-HAKA', %2)").arg(wlasna).arg(tpr));
    // The copy from the previous step is still on record and would spoil the check that none is
    // made now.
    receptury.log.kopie.clear();
    receptury.log.wybrana = wlasna;
    TAppMapa wlasnej{{QStringLiteral("FK_TPR"), tpr}};
    // kopia is still 40, so a needless copy would show in the result as well as in the record of
    // copies.
    EXPECT_EQ(log.Operacja(LogTpr::sDodajRecepture, &wlasnej, nullptr, 0, &wynik), wlasna);
    EXPECT_TRUE(receptury.log.kopie.empty());
    // The recipe was inserted directly in the database, so the test removes it itself.
    wykonajWBazie(QStringLiteral("DELETE FROM RECEPTURY WHERE ID = %1").arg(wlasna));
}

}   // namespace
