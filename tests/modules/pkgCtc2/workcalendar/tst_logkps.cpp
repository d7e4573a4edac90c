// SPDX-License-Identifier: GPL-3.0-or-later
// The template logic: a day entry written through the work-day dialog and the day generator (new,
// edited, refused, in the caller's transaction), the copy of a template into a chosen or a new one,
// and editing a template day through the days' logic.

#include "SzablonyTestSupport.h"
#include "uAppLog.h"
#include "uvynDbTechIBC.h"
#include "uvynStoredProc.h"
#include "uvynView.h"

using namespace kps_test;

namespace {

const QString kNadpisac = QStringLiteral("Dane z szablonu docelowego zostaną nadpisane. Czy kontynuowac?");

QString dzienTekst(const char *iso)
{
    return vyn::rtl::DateToStr(QDate::fromString(QLatin1String(iso), Qt::ISODate));
}

// The user adds and edits templates and their days (the slots ask the templates' edit right).
class Szablony : public Crm
{
protected:
    void SetUp() override { prawa(QStringLiteral("UPR_PRC_KPR_DDJ,UPR_PRC_KPR_EDC")); }
    void TearDown() override { prawa(QString()); }
};

}   // namespace

TEST_F(Szablony, ANewDayTakesTheConfiguredHoursColour255AndEndsOnItsStart)
{
    const QString kps = szablon(QStringLiteral("KPS-NOWY"));
    DialogDnia dialog;
    const int id =
        zapiszSzablon({{QStringLiteral("ID_KPS"), kps}, {QStringLiteral("DATA_OD"), dzienTekst("2024-04-08")}});
    EXPECT_EQ(dialog.otwarcia, 1);
    EXPECT_EQ(dialog.tytul, QStringLiteral(" · SZABLON KALENDARZA PRACY · "));
    EXPECT_EQ(dialog.dane[QStringLiteral("FK_KZP_KPS")], kps);
    EXPECT_EQ(dialog.dane[QStringLiteral("DATA_DO")], dzienTekst("2024-04-08"));
    EXPECT_EQ(dialog.dane[QStringLiteral("KOLOR")], QStringLiteral("255"));
    EXPECT_EQ(dialog.dane[QStringLiteral("GODZINA_OD")], AppLog::Konfiguracja(QStringLiteral("PRC_GODZ_PRACY_OD")));
    EXPECT_EQ(dialog.dane[QStringLiteral("GODZINA_DO")], AppLog::Konfiguracja(QStringLiteral("PRC_GODZ_PRACY_DO")));
    EXPECT_EQ(dialog.dane.count(QStringLiteral("STATUS")), 0U);
    EXPECT_GT(id, 0);
    EXPECT_EQ(dni(kps), QStringLiteral("2024-04-08/2024-04-08:0:255"));
    EXPECT_EQ(tekst(QStringLiteral("SELECT FK_KSZ_KPS FROM KALENDARZ_PRACY_SZCZEGOLY WHERE ID = %1").arg(id)), kps);
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

TEST_F(Szablony, WithoutADateOrConfirmationNothingIsWritten)
{
    const QString kps = szablon(QStringLiteral("KPS-BEZ"));
    DialogDnia dialog;
    // No date: -1 and no dialog; a date may be left out when COMMA_DATA says so.
    EXPECT_EQ(zapiszSzablon({{QStringLiteral("ID_KPS"), kps}}), -1);
    EXPECT_EQ(dialog.otwarcia, 0);
    const struct
    {
        int odpowiedz;
        int wynik;
    } anulowane[] = {{0, 0}, {-3, -3}};
    for (const auto &a : anulowane) {
        dialog.wynik = a.odpowiedz;
        EXPECT_EQ(
            zapiszSzablon({{QStringLiteral("ID_KPS"), kps}, {QStringLiteral("DATA_OD"), dzienTekst("2024-04-08")}}),
            a.wynik);
        EXPECT_EQ(zapiszSzablon({{QStringLiteral("ID_KPS"), kps}, {QStringLiteral("COMMA_DATA"), QStringLiteral("1")}}),
                  a.wynik);
    }
    EXPECT_EQ(dialog.otwarcia, 4);
    EXPECT_EQ(dni(kps), QString());
}

TEST_F(Szablony, AnEditedDayIsPrefilledAndConfirmedUnchangedKeepsItsDays)
{
    const QString kps = szablon(QStringLiteral("KPS-EDYCJA"));
    const QString przed = dzien(kps, "2024-04-01", "2024-04-03", 1, 65280);
    const QString obok = dzien(kps, "2024-04-04", "2024-04-05");
    DialogDnia dialog;
    const int nowy = zapiszSzablon({{QStringLiteral("ID"), przed}});
    EXPECT_EQ(dialog.dane[QStringLiteral("DATA_OD")], dzienTekst("2024-04-01"));
    EXPECT_EQ(dialog.dane[QStringLiteral("DATA_DO")], dzienTekst("2024-04-03"));
    EXPECT_EQ(dialog.dane[QStringLiteral("FK_KZP_KPS")], kps);
    EXPECT_EQ(dialog.dane[QStringLiteral("KOLOR")], QStringLiteral("65280"));
    EXPECT_EQ(dialog.dane[QStringLiteral("STATUS")], QStringLiteral("1"));
    EXPECT_EQ(dialog.dane[QStringLiteral("UWAGI")], QStringLiteral("zmiana"));
    EXPECT_TRUE(dialog.dane[QStringLiteral("GODZINA_OD")].startsWith(QStringLiteral("7:00"))
                || dialog.dane[QStringLiteral("GODZINA_OD")].startsWith(QStringLiteral("07:00")))
        << dialog.dane[QStringLiteral("GODZINA_OD")].toStdString();
    // The old entry replaced by the generated one over the same days.
    EXPECT_GT(nowy, 0);
    EXPECT_NE(QString::number(nowy), przed);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM KALENDARZ_PRACY_SZCZEGOLY WHERE ID = ") + przed), 0);
    EXPECT_EQ(dni(kps), QStringLiteral("2024-04-01/2024-04-03:1:65280,2024-04-04/2024-04-05:0:255"));
    EXPECT_EQ(
        tekst(
            QStringLiteral("SELECT UWAGI || '|' || GODZINA_OD FROM KALENDARZ_PRACY_SZCZEGOLY WHERE ID = %1").arg(nowy)),
        QStringLiteral("zmiana|07:00:00.0000"));
    // The days' logic edits through the same operation.
    DialogDnia drugi;
    drugi.zmiana = [](TAppMapa &w) { w[QStringLiteral("KOLOR")] = QStringLiteral("16711680"); };
    TAppMapa bez;
    // Without the edit right the days' logic refuses before any dialog; with it, it edits.
    prawa(QString());
    EXPECT_EQ(logika<LogKsz>("MI_KSZ").Edytuj(obok.toInt(), &bez, &bez, nullptr), -1);
    EXPECT_EQ(komunikaty.count(), 1);
    komunikaty.clear();
    prawa(QStringLiteral("UPR_PRC_KPR_EDC"));
    const int przezDni = logika<LogKsz>("MI_KSZ").Edytuj(obok.toInt(), &bez, &bez, nullptr);
    EXPECT_GT(przezDni, 0);
    EXPECT_EQ(
        tekst(QStringLiteral("SELECT KOLOR_ZAZNACZANIA FROM KALENDARZ_PRACY_SZCZEGOLY WHERE ID = %1").arg(przezDni)),
        QStringLiteral("16711680"));
    drugi.wynik = 0;
    EXPECT_EQ(logika<LogKsz>("MI_KSZ").Edytuj(przezDni, &bez, &bez, nullptr), 0);
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
    prawa(QString());
}

// A pattern the generator refuses (an end before the start) keeps the edited entry, whether the
// logic works in a transaction of its own or in the caller's.
TEST_F(Szablony, ARefusedGenerationKeepsTheEditedDay)
{
    for (const bool wTransakcjiWywolujacego : {false, true}) {
        SCOPED_TRACE(wTransakcjiWywolujacego);
        const QString kps =
            szablon(wTransakcjiWywolujacego ? QStringLiteral("KPS-ODMOWA-T") : QStringLiteral("KPS-ODMOWA"));
        const QString id = dzien(kps, "2024-04-01", "2024-04-03");
        DialogDnia dialog;
        dialog.zmiana = [](TAppMapa &w) { w[QStringLiteral("DATA_DO")] = dzienTekst("2024-03-20"); };
        LogKsz &dniLogika = logika<LogKsz>("MI_KSZ");
        TvynDbTechIBC *dbt = wTransakcjiWywolujacego ? AppDM->NewDbT<TvynDbTechIBC>(false) : nullptr;
        if (dbt) {
            ASSERT_GT(dniLogika.Transakcja(true, false, dbt), 0);
            AppIF->Views.Val(IDX("MI_KND"))->ChangeDbT(dbt);
            AppIF->Procs.Val(IDX("SPI_P_KND_GENERUJ_DNI"))->ChangeDbT(dbt);
        }
        komunikaty.clear();
        EXPECT_EQ(zapiszSzablon({{QStringLiteral("ID"), id}}), 0);
        if (dbt) {
            EXPECT_GT(dniLogika.Transakcja(false, true, dbt), 0);
            AppIF->Views.Val(IDX("MI_KND"))->ChangeDbT(AppDM->DbT);
            AppIF->Procs.Val(IDX("SPI_P_KND_GENERUJ_DNI"))->ChangeDbT(AppDM->DbT);
            AppDM->DeleteDbT(dbt);
        }
        EXPECT_EQ(dni(kps), QStringLiteral("2024-04-01/2024-04-03:0:255"));
    }
}

TEST_F(Szablony, CopyingIntoAChosenOrANewTemplate)
{
    const QString zrodlo = szablon(QStringLiteral("KPS-ZRODLO"));
    dzien(zrodlo, "2024-05-01", "2024-05-02", 2, 255);
    dzien(zrodlo, "2024-05-06", "2024-05-10", 0, 65280);
    const QString cel = szablon(QStringLiteral("KPS-CEL"));
    dzien(cel, "2024-06-01", "2024-06-01");
    const int kps = IDX("MI_KPS");
    const TListWindowOpener lista = AppIF->ListWindows.Val(kps);
    const TEditFormOpener edycja = AppIF->Edits.Val(kps);
    TAppMapa parametryListy;
    int otwarciaListy = 0;
    int wybor = 0;
    AppIF->ListWindows.InsOvr(kps, [&](bool wybierz, int, int, TAppMapa *params, QWidget *) {
        ++otwarciaListy;
        EXPECT_TRUE(wybierz);
        parametryListy = *params;
        return wybor;
    });
    QString nowy;
    AppIF->Edits.InsOvr(kps, [&](int, bool edytuj, const QString &id, TAppMapa *, TAppMapa *, QWidget *) {
        EXPECT_FALSE(edytuj);
        EXPECT_EQ(id, QStringLiteral("0"));
        nowy = szablon(QStringLiteral("KPS-NOWY-") + QString::number(otwarciaListy) + nastepny("G_KPS_ID"));
        return nowy.toInt();
    });

    // Nothing chosen; "Nie" to the question; another NOWY: nothing copied, 0.
    wybor = 0;
    EXPECT_EQ(kopiujSzablon({}, zrodlo.toInt()), 0);
    EXPECT_EQ(parametryListy[QStringLiteral("_@TITLE")], QStringLiteral(" WYBIERZ SZABLON "));
    EXPECT_EQ(parametryListy[QStringLiteral("_@NO_DETAILS")], QStringLiteral("1"));
    wybor = cel.toInt();
    komunikaty.answer(vyn::rtl::MessageAnswer::No);
    EXPECT_EQ(kopiujSzablon({{QStringLiteral("NOWY"), QStringLiteral("0")}}, zrodlo.toInt()), 0);
    EXPECT_EQ(komunikaty.lastText(), kNadpisac);
    EXPECT_EQ(kopiujSzablon({{QStringLiteral("NOWY"), QStringLiteral("2")}}, zrodlo.toInt()), 0);
    EXPECT_EQ(otwarciaListy, 2);
    EXPECT_EQ(dni(cel), QStringLiteral("2024-06-01/2024-06-01:0:255"));

    // "Tak": the target's days become the source's.
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    EXPECT_EQ(kopiujSzablon({}, zrodlo.toInt()), cel.toInt());
    EXPECT_EQ(dni(cel), dni(zrodlo));

    // A new template from the edit form: a copy, or empty from no source.
    const int kopia = kopiujSzablon({{QStringLiteral("NOWY"), QStringLiteral("1")}}, zrodlo.toInt());
    EXPECT_EQ(kopia, nowy.toInt());
    EXPECT_EQ(dni(nowy), dni(zrodlo));
    const int pusty = kopiujSzablon({{QStringLiteral("NOWY"), QStringLiteral("1")}}, 0);
    EXPECT_EQ(pusty, nowy.toInt());
    EXPECT_EQ(dni(nowy), QString());
    AppIF->ListWindows.InsOvr(kps, lista);
    AppIF->Edits.InsOvr(kps, edycja);
}

// In the caller's transaction (the employee form moves the day records onto its own back-end) a
// new day stays invisible to other connections until the caller commits, and goes with a rollback.
TEST_F(Szablony, ADayWrittenInTheCallersTransactionFollowsItsEnd)
{
    for (const bool zatwierdz : {true, false}) {
        SCOPED_TRACE(zatwierdz);
        const QString kps = szablon(zatwierdz ? QStringLiteral("KPS-TRANS-T") : QStringLiteral("KPS-TRANS-N"));
        DialogDnia dialog;
        LogKsz &dniLogika = logika<LogKsz>("MI_KSZ");
        TvynDbTechIBC *dbt = AppDM->NewDbT<TvynDbTechIBC>(false);
        ASSERT_GT(dniLogika.Transakcja(true, false, dbt), 0);
        AppIF->Views.Val(IDX("MI_KND"))->ChangeDbT(dbt);
        AppIF->Procs.Val(IDX("SPI_P_KND_GENERUJ_DNI"))->ChangeDbT(dbt);
        EXPECT_GT(zapiszSzablon({{QStringLiteral("ID_KPS"), kps},
                                 {QStringLiteral("DATA_OD"), dzienTekst("2024-07-01")},
                                 {QStringLiteral("DATA_DO"), dzienTekst("2024-07-03")}}),
                  0);
        EXPECT_EQ(dni(kps), QString());
        EXPECT_GT(dniLogika.Transakcja(false, zatwierdz, dbt), 0);
        AppIF->Views.Val(IDX("MI_KND"))->ChangeDbT(AppDM->DbT);
        AppIF->Procs.Val(IDX("SPI_P_KND_GENERUJ_DNI"))->ChangeDbT(AppDM->DbT);
        AppDM->DeleteDbT(dbt);
        EXPECT_EQ(dni(kps), zatwierdz ? QStringLiteral("2024-07-01/2024-07-03:0:255") : QString());
    }
}
