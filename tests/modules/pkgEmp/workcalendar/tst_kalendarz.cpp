// SPDX-License-Identifier: GPL-3.0-or-later
// The employee work calendar on the registered creator of MI_PRCKLN, offscreen: waiting for a choice,
// all active non-system employees after clearing it, exactly the chosen ones (an inactive one too)
// with their template days and leave, the list kept in a layout, "Zaznacz wybrane" from the question
// over a shared template to the days P_KND_GENERUJ_DNI writes for the dialogs' answers, and the bars:
// a template day on every row of its template, edited once from one, leave edited by right only.

#include "AppDmTestSupport.h"
#include "EditorTypes.h"
#include "EmpTestSupport.h"
#include "IniFile.h"
#include "Scheduler.h"
#include "SchedulerStorage.h"
#include "ModalDriver.h"
#include "WyborPracownikow.h"
#include "ufmPrcKln.h"
#include "uxfrEdycja.h"

#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <set>

using namespace emp_test;
using namespace vyn::widgets;

namespace {

const int kPrcKln = IDX("MI_PRCKLN");
// A Monday of the period the calendar shows.
const QDate kKlnPon(2027, 2, 1);

QString dzienSql(const QDate &d)
{
    return d.toString(QStringLiteral("''yyyy-MM-dd''"));
}

// The employees and their days, written once for the program: A and B share a template, C is
// inactive with a template of its own, S is a system employee, D has no template.
struct DaneKalendarza
{
    QString a, b, c, s, d, kpsAB, kpsC, dzienAB, dzienC, urlopC, urlopD;
};

const DaneKalendarza &daneKalendarza()
{
    static const DaneKalendarza dane = [] {
        DaneKalendarza k;
        k.kpsAB = vyn::test::wiersz("G_KPS_ID", QStringLiteral("KALENDARZ_PRACY_SZABLONY"), QStringLiteral("KOD"),
                                    QStringLiteral("'KLN-AB'"));
        k.kpsC = vyn::test::wiersz("G_KPS_ID", QStringLiteral("KALENDARZ_PRACY_SZABLONY"), QStringLiteral("KOD"),
                                   QStringLiteral("'KLN-C'"));
        k.a = pracownik(QStringLiteral("KLN-A"));
        k.b = pracownik(QStringLiteral("KLN-B"));
        k.c = pracownik(QStringLiteral("KLN-C"), QString(), true);
        k.s = pracownik(QStringLiteral("KLN-S"), QString(), false, true);
        k.d = pracownik(QStringLiteral("KLN-D"));
        for (const auto &[prc, kps] : {std::pair{k.a, k.kpsAB}, {k.b, k.kpsAB}, {k.c, k.kpsC}})
            wykonaj(QStringLiteral("UPDATE PRACOWNICY SET FK_PRC_KPS = %1 WHERE ID = %2").arg(kps, prc));
        const auto dzien = [](const QString &kps, const QDate &d) {
            return vyn::test::wiersz("G_KSZ_ID", QStringLiteral("KALENDARZ_PRACY_SZCZEGOLY"),
                                     QStringLiteral("FK_KSZ_KPS, DZIEN, STATUS"),
                                     QStringLiteral("%1, %2, 0").arg(kps, dzienSql(d)));
        };
        k.dzienAB = dzien(k.kpsAB, kKlnPon.addDays(1));
        k.dzienC = dzien(k.kpsC, kKlnPon.addDays(2));
        const auto urlop = [](const QString &prc, const QDate &od) {
            return vyn::test::wiersz("G_URP_ID", QStringLiteral("URLOPY"),
                                     QStringLiteral("FK_PRC, DATA_OD, DATA_DO, ILOSC_DNI"),
                                     QStringLiteral("%1, %2, %3, 2").arg(prc, dzienSql(od), dzienSql(od.addDays(1))));
        };
        k.urlopC = urlop(k.c, kKlnPon.addDays(7));
        k.urlopD = urlop(k.d, kKlnPon.addDays(8));
        return k;
    }();
    return dane;
}

// The events shown, as "<register>:<key>:<employee>", sorted; those starting before `przed` when given.
QStringList zdarzeniaKalendarza(const TfmPrcKln &f, const QDate &przed = QDate())
{
    QStringList out;
    for (const SchedulerEventRef &z : f.agStorage->events()) {
        if (przed.isValid() && z.event()->start.date() >= przed)
            continue;
        const TEwidencja *e = f.GetEwidencjaByEvent(z);
        out << QStringLiteral("%1:%2:%3")
                   .arg(e ? e->ID : 0)
                   .arg(z.event()->id.toString(), z.event()->resourceId.toString());
    }
    out.sort();
    return out;
}

std::set<QString> zasobyKalendarza(const TfmPrcKln &f)
{
    std::set<QString> out;
    for (const SchedulerResource &r : f.agStorage->resources())
        out.insert(r.id.toString());
    return out;
}

class KalendarzPracownikow : public Emp
{
protected:
    void SetUp() override
    {
        Emp::SetUp();
        daneKalendarza();
    }

    // The calendar as the module's creator makes it for the menu's tab, showing February 2027.
    TfmPrcKln *otworz()
    {
        auto rodzic = std::make_unique<QWidget>();
        rodzic->resize(1200, 640);
        TAppMapa params{{QStringLiteral("TITLE"), QStringLiteral(" KALENDARZ - PRACOWNICY ")}};
        const TListFrameCreator utworz = AppIF->ListFrames.Val(kPrcKln);
        EXPECT_TRUE(bool(utworz));
        auto *f = utworz ? qobject_cast<TfmPrcKln *>(utworz(kPrcKln, kPrcKln, &params, rodzic.get())) : nullptr;
        if (f) {
            rodzic->show();
            f->schMain->selectDays(kKlnPon, kKlnPon, true);
        }
        ramki.push_back(std::move(rodzic));
        return f;
    }

    // The first button of edFk_Prc with the employee list answering with the keys.
    void wybierz(TfmPrcKln &f, const QStringList &klucze)
    {
        parametryWyboru = WybierzPracownikow(klucze, [&f] { f.edFk_LnePropertiesButtonClick(0); });
    }

    TAppMapa parametryWyboru;
    std::vector<std::unique_ptr<QWidget>> ramki;
};

TEST_F(KalendarzPracownikow, CzekaNaWyborPotemWszyscyAktywniPotemWybrani)
{
    const DaneKalendarza &k = daneKalendarza();
    TfmPrcKln *f = otworz();
    ASSERT_NE(f, nullptr);
    // No stored list: the calendar waits behind the chooser's text.
    EXPECT_TRUE(f->schMain->isHidden());
    EXPECT_EQ(f->laMain->text(), QStringLiteral("Wybierz pracowników"));
    EXPECT_EQ(f->edFk_Prc->text(), QStringLiteral("Wybierz pracowników"));
    EXPECT_TRUE(f->sbDodaj->isHidden());
    EXPECT_TRUE(f->sbKlonuj->isHidden());
    QStringList rejestry;
    for (const auto &e : f->Ewidencje)
        rejestry << e->Nazwa;
    EXPECT_EQ(rejestry, QStringList({"Praca", "Urlopy"}));
    zrzutOkna(f->window(), "emp_kalendarz_wylaczony");

    // Cleared: every active non-system employee with his days.
    f->edFk_LnePropertiesButtonClick(1);
    EXPECT_FALSE(f->schMain->isHidden());
    std::set<QString> zasoby = zasobyKalendarza(*f);
    for (const QString &jest : {k.a, k.b, k.d})
        EXPECT_TRUE(zasoby.count(jest)) << jest.toStdString();
    for (const QString &nie : {k.c, k.s})
        EXPECT_FALSE(zasoby.count(nie)) << nie.toStdString();
    QStringList zdarzenia = zdarzeniaKalendarza(*f);
    EXPECT_TRUE(zdarzenia.contains(QStringLiteral("1:%1:%2").arg(k.dzienAB, k.a)))
        << zdarzenia.join(u' ').toStdString();
    EXPECT_TRUE(zdarzenia.contains(QStringLiteral("2:%1:%2").arg(k.urlopD, k.d)));
    EXPECT_FALSE(zdarzenia.contains(QStringLiteral("2:%1:%2").arg(k.urlopC, k.c)));

    // Three chosen, the inactive one among them: only theirs, with the count in the chooser.
    wybierz(*f, {k.a, k.c, k.d});
    EXPECT_EQ(parametryWyboru[QStringLiteral("_@MULTISELECT")], QStringLiteral("1"));
    EXPECT_EQ(parametryWyboru[QStringLiteral("NIE_SYSTEMOWY")], QStringLiteral("1"));
    EXPECT_EQ(parametryWyboru[QStringLiteral("_@TITLE")], QStringLiteral(" · WYBIERZ PRACOWNIKÓW · "));
    EXPECT_EQ(f->edFk_Prc->text(), QStringLiteral("3 pracowników"));
    EXPECT_EQ(zasobyKalendarza(*f), (std::set<QString>{k.a, k.c, k.d}));
    // The shown weeks run past February, where the day generation's test writes its days.
    EXPECT_EQ(
        zdarzeniaKalendarza(*f, QDate(2027, 3, 1)),
        (QStringList{QStringLiteral("1:%1:%2").arg(k.dzienAB, k.a), QStringLiteral("1:%1:%2").arg(k.dzienC, k.c),
                     QStringLiteral("2:%1:%2").arg(k.urlopC, k.c), QStringLiteral("2:%1:%2").arg(k.urlopD, k.d)}));
    zrzutOkna(f->window(), "emp_kalendarz_trzech");

    // The time line: a column a week from the Monday of the chosen day's week, 30 px wide under
    // the months; the scale slider sets the width from 30 up.
    EXPECT_EQ(f->schMain->activeView(), SchedulerView::TimeLine);
    EXPECT_EQ(f->schMain->timeLineUnit(), SchedulerTimeLineUnit::Week);
    EXPECT_EQ(f->schMain->timeLineUnitWidth(), 30);
    EXPECT_EQ(f->schMain->timeLineVisibleStart().date().dayOfWeek(), 1);
    EXPECT_LE(f->schMain->timeLineVisibleStart().date().daysTo(kKlnPon), 6);
    EXPECT_EQ(f->tbSkala->minimum(), 30);
    f->tbSkala->setValue(90);
    EXPECT_EQ(f->schMain->timeLineUnitWidth(), 90);
    zrzutOkna(f->window(), "emp_kalendarz_tygodnie_90");
}

TEST_F(KalendarzPracownikow, UkladPamietaWybranych)
{
    const DaneKalendarza &k = daneKalendarza();
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("uklad.vyn"));
    {
        TfmPrcKln *f = otworz();
        ASSERT_NE(f, nullptr);
        wybierz(*f, {k.a, k.b});
        ASSERT_TRUE(f->ZapiszUstawienia(plik));
    }
    EXPECT_EQ(vyn::rtl::IniFile(plik).ReadString(QStringLiteral("USTAWIENIA"), QStringLiteral("PRC_IDS"), QString()),
              k.a + u',' + k.b);
    // A calendar opened anew, waiting for a choice, takes the layout: the list, its count and the rows.
    TfmPrcKln *g = otworz();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->schMain->isHidden());
    ASSERT_TRUE(g->PrzywrocUstawienia(plik));
    EXPECT_EQ(g->PrcIds(), k.a + u',' + k.b);
    EXPECT_EQ(g->edFk_Prc->text(), QStringLiteral("2 pracowników"));
    EXPECT_FALSE(g->schMain->isHidden());
    EXPECT_EQ(zasobyKalendarza(*g), (std::set<QString>{k.a, k.b}));
}

// The hit on a cell of the employee's row.
bool kliknijWiersz(TfmPrcKln &f, const QString &prc)
{
    const auto &zasoby = f.agStorage->resources();
    for (int y = 0; y < f.schMain->height(); y += 3) {
        const QPoint p(f.schMain->width() / 2, y);
        const SchedulerHit hit = f.schMain->hitTest(p);
        if (hit.atTimeCell() && hit.resource >= 0 && hit.resource < int(zasoby.size())
            && zasoby[size_t(hit.resource)].id.toString() == prc) {
            QTest::mouseClick(f.schMain, Qt::LeftButton, {}, p);
            return true;
        }
    }
    return false;
}

QString dniSzablonu(const QString &kps)
{
    return tekst(QStringLiteral("SELECT LIST(DZIEN || '..' || COALESCE(DZIEN_DO, DZIEN) || ':' || STATUS, ' ') FROM "
                                "(SELECT DZIEN, DZIEN_DO, STATUS FROM KALENDARZ_PRACY_SZCZEGOLY WHERE FK_KSZ_KPS = %1 "
                                "AND DZIEN >= '2027-03-01' ORDER BY DZIEN)")
                     .arg(kps));
}

TEST_F(KalendarzPracownikow, ZaznaczWybraneGenerujeDniSzablonu)
{
    const DaneKalendarza &k = daneKalendarza();
    // The answers of the day-selection dialog; the work-day dialog gives a free day of eight hours.
    struct Przypadek
    {
        const char *nazwa;
        QString prc;
        int pytan;   // questions asked
        vyn::rtl::MessageAnswer odpowiedz;
        TAppMapa wybor;    // what the day-selection dialog answers (empty: not reached)
        const char *dni;   // the template's days from March on, after
    };
    const QDate pon(2027, 3, 1);
    const QString s1 = QStringLiteral("1"), s0 = QStringLiteral("0");
    const TAppMapa dniTygodnia{{"PN", s0}, {"WT", s1}, {"SR", s0}, {"CZ", s0}, {"PT", s0}, {"SB", s1}, {"ND", s0}};
    const auto z = [&](TAppMapa m) {
        TAppMapa w = dniTygodnia;
        for (auto &[klucz, wartosc] : m)
            w[klucz] = wartosc;
        return w;
    };
    wykonaj(
        QStringLiteral("INSERT INTO DNI_WOLNE (ID, DZIEN, ROK) VALUES (NEXT VALUE FOR G_DWL_ID, '2027-03-03', 2027)"));
    const Przypadek przypadki[] = {
        {"no template", k.d, 0, vyn::rtl::MessageAnswer::Yes, {}, ""},
        {"shared template, declined", k.a, 1, vyn::rtl::MessageAnswer::No, {}, ""},
        {"weekday boxes", k.a, 1, vyn::rtl::MessageAnswer::Yes, z({}),
         "2027-03-02..2027-03-02:1 2027-03-06..2027-03-06:1"},
        {"statutory working days", k.c, 0, vyn::rtl::MessageAnswer::Yes, z({{"PRACUJACE", s1}}),
         "2027-03-01..2027-03-05:1"},
        {"statutory holidays", k.c, 0, vyn::rtl::MessageAnswer::Yes,
         z({{"WT", s0}, {"SB", s0}, {"WOLNE", s1}, {"DATA_DO", vyn::rtl::DateToStr(pon.addDays(13))}}),
         "2027-03-03..2027-03-03:1"},
        {"every second week", k.c, 0, vyn::rtl::MessageAnswer::Yes,
         z({{"PRACUJACE", s1},
            {"PARZYSTE_NIEPARZYSTE", s1},
            {"OKRES", QStringLiteral("Tydzień")},
            {"INTERWAL", QStringLiteral("2")},
            {"DATA_DO", vyn::rtl::DateToStr(pon.addDays(20))}}),
         "2027-03-01..2027-03-05:1 2027-03-15..2027-03-19:1"},
    };
    TfmPrcKln *f = otworz();
    ASSERT_NE(f, nullptr);
    wybierz(*f, {k.a, k.b, k.c, k.d});
    f->schMain->selectDays(pon, pon, true);
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const QString kps = p.prc == k.c ? k.kpsC : k.kpsAB;
        wykonaj(QStringLiteral("DELETE FROM KALENDARZ_PRACY_SZCZEGOLY WHERE DZIEN >= '2027-03-01'"));
        f->Refresh();
        DialogZastepczy sel("DI_SEL");
        sel.praca = [&](TAppMapa &w) {
            for (const auto &[klucz, wartosc] : p.wybor)
                w[klucz] = wartosc;
            return p.wybor.empty() ? 0 : 1;
        };
        DialogZastepczy dzien("DI_KLN_PRC");
        dzien.praca = [](TAppMapa &w) {
            w = {{"STATUS", "1"},
                 {"GODZINA_OD", "08:00"},
                 {"GODZINA_DO", "16:00"},
                 {"KOLOR", "65280"},
                 {"UWAGI", "Gen"}};
            return 1;
        };
        komunikaty.clear();
        if (p.pytan)
            komunikaty.expect(QStringLiteral("Do szablonu pracy wybranego pracownika przypisanych jest więcej"),
                              p.odpowiedz);
        ASSERT_TRUE(kliknijWiersz(*f, p.prc));
        f->schMain->selectDays(pon, pon.addDays(6), false);
        f->btZaznacz->click();
        EXPECT_EQ(komunikaty.count(), p.pytan) << komunikaty.texts().join(u'|').toStdString();
        if (p.pytan) {
            EXPECT_EQ(komunikaty.lastText(),
                      QStringLiteral("Do szablonu pracy wybranego pracownika przypisanych jest więcej pracowników. "
                                     "Zmiany będą widoczne dla wszystkich pracowników podpiętych pod ten sam szablon. "
                                     "Czy kontynuować? "));
        }
        const bool doWyboru = p.prc != k.d && p.odpowiedz == vyn::rtl::MessageAnswer::Yes;
        ASSERT_EQ(sel.wartosci.size(), doWyboru ? 1u : 0u);
        if (doWyboru) {
            EXPECT_EQ(sel.wartosci[0][QStringLiteral("DATA_OD")], vyn::rtl::DateToStr(pon));
            EXPECT_EQ(sel.wartosci[0][QStringLiteral("DATA_DO")], vyn::rtl::DateToStr(pon.addDays(6)));
            ASSERT_EQ(dzien.wartosci.size(), 1u);
            EXPECT_EQ(dzien.wartosci[0], (TAppMapa{{QStringLiteral("FK_KZP_KPS"), kps}}));
            EXPECT_EQ(dzien.params[0][QStringLiteral("_@TITLE")], QStringLiteral(" · SZABLON KALENDARZA PRACY · "));
        }
        EXPECT_EQ(dniSzablonu(kps), QString::fromUtf8(p.dni));
        if (doWyboru) {
            // The generated days show after the refresh, on the row of every employee of the template.
            const QString nowy =
                tekst(QStringLiteral("SELECT MIN(ID) FROM KALENDARZ_PRACY_SZCZEGOLY WHERE FK_KSZ_KPS = %1 "
                                     "AND DZIEN >= '2027-03-01'")
                          .arg(kps));
            EXPECT_TRUE(zdarzeniaKalendarza(*f).contains(QStringLiteral("1:%1:%2").arg(nowy, p.prc)))
                << zdarzeniaKalendarza(*f).join(u' ').toStdString();
        }
    }
}

// The work days' logic stand-in: counts the edits it is asked for and answers each with 1.
class LogKszLiczaca : public LogikaZastepcza
{
public:
    LogKszLiczaca() : LogikaZastepcza("MI_KSZ", "P_KSZ_ID") {}
    int Edytuj(int id, TAppMapa *, TAppMapa *, QWidget *) override
    {
        edycje.push_back(id);
        return 1;
    }
    std::vector<int> edycje;
};

SchedulerEventRef zdarzenieKalendarza(const TfmPrcKln &f, int rejestr, const QString &id, const QString &prc)
{
    for (const SchedulerEventRef &z : f.agStorage->events())
        if (f.GetEwidencjaByEvent(z)->ID == rejestr && z.event()->id.toString() == id
            && z.event()->resourceId.toString() == prc)
            return z;
    return {};
}

// A double click on the bar where the scheduler draws it.
bool dwuklik(TfmPrcKln &f, const SchedulerEventRef &z)
{
    const QRect r = f.schMain->eventRect(z);
    if (r.isEmpty())
        return false;
    QTest::mouseClick(f.schMain, Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(f.schMain, Qt::LeftButton, {}, r.center());
    return true;
}

TEST_F(KalendarzPracownikow, DzienSzablonuNaKazdymWierszuIEdycjaZdarzen)
{
    const DaneKalendarza &k = daneKalendarza();
    LogKszLiczaca ksz;
    TfmPrcKln *f = otworz();
    ASSERT_NE(f, nullptr);
    wybierz(*f, {k.a, k.b, k.c});
    // One template day under one key on the rows of both employees of the template.
    const SchedulerEventRef naA = zdarzenieKalendarza(*f, 1, k.dzienAB, k.a);
    const SchedulerEventRef naB = zdarzenieKalendarza(*f, 1, k.dzienAB, k.b);
    ASSERT_TRUE(naA.isValid());
    ASSERT_TRUE(naB.isValid());
    EXPECT_NE(f->schMain->eventRect(naA).top(), f->schMain->eventRect(naB).top());
    // Neither moves nor stretches.
    EXPECT_FALSE(f->schMain->beforeDrag(naA));
    EXPECT_FALSE(f->schMain->beforeSizing(naA));

    // A click on B's bar selects that bar alone; a double click edits the template's day once and
    // both rows are read again.
    QTest::mouseClick(f->schMain, Qt::LeftButton, {}, f->schMain->eventRect(naB).center());
    const std::vector<SchedulerEventRef> wybrane = f->schMain->selectedEvents();
    ASSERT_EQ(wybrane.size(), 1u);
    EXPECT_EQ(wybrane[0].event()->resourceId.toString(), k.b);
    ASSERT_TRUE(dwuklik(*f, naB));
    EXPECT_EQ(ksz.edycje, std::vector<int>{k.dzienAB.toInt()});
    EXPECT_TRUE(zdarzenieKalendarza(*f, 1, k.dzienAB, k.a).isValid());
    EXPECT_TRUE(zdarzenieKalendarza(*f, 1, k.dzienAB, k.b).isValid());

    // A leave bar opens the leave form for a user with the right, and is refused without it.
    struct Przypadek
    {
        const char *nazwa;
        bool prawo;
    };
    for (const Przypadek p : {Przypadek{"with the right", true}, Przypadek{"without it", false}}) {
        SCOPED_TRACE(p.nazwa);
        prawa(vyn::test::PrawaLogiki() + (p.prawo ? QStringLiteral(",UPR_PRC_EPR_EDC") : QString()));
        komunikaty.clear();
        ModalDriver kierowca;
        QStringList okna;
        kierowca.then([&](QWidget *w) {
            okna << QString::fromLatin1(w->metaObject()->className());
            if (auto *u = qobject_cast<TxfrEdycja *>(w))
                u->btAnuluj->setFocus(), u->btAnuluj->click();
        });
        ASSERT_TRUE(dwuklik(*f, zdarzenieKalendarza(*f, 2, k.urlopC, k.c)));
        EXPECT_EQ(okna, p.prawo ? QStringList{"TfrUrpEdc"} : QStringList());
        EXPECT_EQ(komunikaty.texts(),
                  p.prawo ? QStringList()
                          : QStringList{QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji.")});
        kierowca.clear();
    }
}

}   // namespace
