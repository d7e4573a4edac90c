// SPDX-License-Identifier: GPL-3.0-or-later
// "Usuń" on a built-in row (SYSTEMOWY 1) says why it cannot: every registered logic object whose
// table holds built-in rows in a fresh database, and every list frame of those objects that shows
// such a row and offers "Usuń", answers the user's delete with one information message (the base
// text or the object's own) and keeps the row. A caller deleting on its own ("_@DONT_ASK") hears
// nothing; several selected rows say it once and the others go, also where the dictionary record
// does not describe SYSTEMOWY. The currency list walked from its navigation item: the built-in EUR
// stays with the message, a currency added in the same walk goes.
#include "ProgramTestSupport.h"

#include "Identifiers.h"
#include "Screenshots.h"
#include "uLog.h"

#include <QMenu>
#include <QMessageBox>
#include <iostream>

namespace {

using namespace program;

// One logic object with built-in rows: its number, table, key column and the rows' keys.
struct Wbudowany
{
    int n = 0;
    QString tabela, kolumna;
    QStringList klucze;
};

const QString kSystemowy = QStringLiteral("Nie można usunąć rekordu systemowego!");

// The objects whose refusal says more than the base text.
QString tekstOdmowy(int n)
{
    if (n == IDX("MI_WSC"))
        return QStringLiteral("Szablonu systemowego nie można usunąć. Można go wyłączyć, zaznaczając „Nieaktywny” "
                              "w definicji szablonu.");
    return kSystemowy;
}

QString opisWbudowanego(const Wbudowany &w, const QString &klucz)
{
    return QStringLiteral("%1 (%2 %3)").arg(w.n).arg(w.tabela, klucz);
}

class UsunSystemowe : public Program
{
protected:
    // The registered logic objects whose table has a SYSTEMOWY column in the database (described by
    // its dictionary record or not) and rows holding 1, with the keys of those rows.
    std::vector<Wbudowany> wbudowane() const
    {
        const QStringList zKolumna =
            zDrugiego(QStringLiteral("SELECT LIST(TRIM(RDB$RELATION_NAME), ',') FROM RDB$RELATION_FIELDS "
                                     "WHERE RDB$FIELD_NAME = 'SYSTEMOWY'"))
                .split(u',');
        std::vector<Wbudowany> w;
        for (int n = 0; n < TAppInterface::Size(); ++n) {
            TLog *log = AppIF->Logs.Exs(n) ? AppIF->Logs.Val(n) : nullptr;
            TvynTable *t = log ? log->Tabela() : nullptr;
            if (!t || !zKolumna.contains(t->getName()) || t->getPrimaryKey().isEmpty())
                continue;
            const QString kolumna = t->getPrimaryKey();
            const QString klucze = zDrugiego(
                QStringLiteral("SELECT LIST(%1, ',') FROM %2 WHERE SYSTEMOWY = 1").arg(kolumna, t->getName()));
            if (!klucze.isEmpty())
                w.push_back({n, t->getName(), kolumna, klucze.split(u',')});
        }
        return w;
    }

    static bool jest(const Wbudowany &w, const QString &klucz)
    {
        return zDrugiego(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = %3").arg(w.tabela, w.kolumna, klucz))
            == u"1";
    }

    // What a user's delete showed: empty when it was exactly one information message with the
    // object's text and the row stayed, else what went wrong.
    QString odmowa(const Wbudowany &w, const QString &klucz) const
    {
        QStringList bledy;
        if (komunikaty.count() != 1 || komunikaty.messages().front().kind != vyn::rtl::MessageKind::Information
            || komunikaty.texts().front() != tekstOdmowy(w.n))
            bledy << QStringLiteral("messages [%1]").arg(komunikaty.texts().join(QStringLiteral(" | ")));
        if (!jest(w, klucz))
            bledy << QStringLiteral("row deleted");
        return bledy.join(QStringLiteral(", "));
    }

    // Closes every window a list left open.
    void zamknijOkna()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != okno.get() && w->isVisible() && !qobject_cast<QMenu *>(w) && w->isWindow()
                && w->windowType() != Qt::ToolTip)
                w->close();
    }

    // The built-in basic currency and euro; a currency the test adds.
    static QString pln() { return AppData->Val(0, QStringLiteral("WLT_PODSTAWOWA")); }
    static QString euro() { return AppData->Val(0, QStringLiteral("WLT_EURO")); }
    static QString nowaWaluta(const char *kod)
    {
        return wiersz("G_WLT_ID", QStringLiteral("WALUTY"), QStringLiteral("KOD, OPIS"),
                      QStringLiteral("'%1', 'Waluta testowa'").arg(QLatin1String(kod)));
    }
    static TLog &waluty() { return *AppIF->Logs.Val(IDX("MI_WLT")); }
    static QString ileWalut(const QString &id)
    {
        return zDrugiego(QStringLiteral("SELECT COUNT(*) FROM WALUTY WHERE ID = ") + id);
    }
};

// Every built-in row of every logic object, deleted as a list asks for it (no "_@DONT_ASK", the
// question answered yes if one came): one information message saying why, result 0, the row kept.
TEST_F(UsunSystemowe, KazdyObiektLogikiMowiDlaczegoNieUsuwa)
{
    pokazane();
    const std::vector<Wbudowany> obiekty = wbudowane();
    QStringList tabele, bledy;
    int wierszy = 0;
    for (const Wbudowany &w : obiekty) {
        for (const QString &klucz : w.klucze) {
            komunikaty.clear();
            TAppMapa parametry;
            const int wynik = AppIF->Logs.Val(w.n)->UsunRekord(klucz, &parametry);
            QString blad = odmowa(w, klucz);
            if (wynik != 0)
                blad += QStringLiteral(" result %1").arg(wynik);
            if (!blad.isEmpty())
                bledy << opisWbudowanego(w, klucz) + QStringLiteral(": ") + blad;
            ++wierszy;
        }
        if (!tabele.contains(w.tabela))
            tabele << w.tabela;
    }
    tabele.sort();
    std::cout << "logic objects with built-in rows " << obiekty.size() << " (rows " << wierszy << "), tables "
              << tabele.size() << ": " << tabele.join(QStringLiteral(", ")).toStdString() << std::endl;
    EXPECT_GT(obiekty.size(), 15u);
    EXPECT_EQ(bledy, QStringList());
}

// Every list frame of those objects that shows one of its built-in rows and offers "Usuń": the
// button pressed on the first such row says why, once, and the row stays (a list's own delete must
// not pass the base by).
TEST_F(UsunSystemowe, KazdaListaMowiDlaczegoNieUsuwa)
{
    TfrMain &glowne = pokazane();
    std::map<const TLog *, Wbudowany> obiekty;
    for (const Wbudowany &w : wbudowane())
        obiekty.emplace(AppIF->Logs.Val(w.n), w);
    QStringList bledy, sprawdzone;
    const auto otwarcie = [&](int n) {
        for (const QString &b : bledyKomunikatow(znaneListy(n), true))
            bledy << QStringLiteral("%1: %2").arg(n).arg(b);
    };
    for (int n = 0; n < TAppInterface::Size(); ++n) {
        if (!AppIF->ListFrames.Exs(n))
            continue;
        {
            DialogAnswers odpowiedzi;
            TAppMapa p{{QStringLiteral("_@MAIN_INDEX"), QString::number(n)}};
            auto holder = std::make_unique<QWidget>(glowne.cxPageControl1);
            holder->resize(1000, 700);
            holder->show();
            auto *lista = dynamic_cast<TxfmListaBazowa *>(AppIF->fmLista(n, n, n, &p, holder.get()));
            QCoreApplication::processEvents();
            const auto obiekt = lista ? obiekty.find(lista->LogicObject) : obiekty.end();
            const bool usun = lista && lista->sbUsun && lista->sbUsun->isVisible() && lista->sbUsun->isEnabled();
            if (usun && obiekt != obiekty.end()) {
                const Wbudowany &w = obiekt->second;
                const QString klasa = QString::fromLatin1(lista->metaObject()->className());
                const auto pokazany = std::find_if(w.klucze.cbegin(), w.klucze.cend(), [&](const QString &k) {
                    lista->Refresh(k.toInt());
                    return lista->BiezaceId() == k.toInt();
                });
                if (pokazany != w.klucze.cend()) {
                    sprawdzone << klasa;
                    otwarcie(n);
                    lista->sbUsun->click();
                    QCoreApplication::processEvents();
                    if (const QString blad = odmowa(w, *pokazany); !blad.isEmpty())
                        bledy << klasa + u' ' + opisWbudowanego(w, *pokazany) + QStringLiteral(": ") + blad;
                    komunikaty.clear();
                }
            }
        }
        zamknijOkna();
        otwarcie(n);
    }
    std::cout << "lists showing a built-in row with \"Usuń\" " << sprawdzone.size() << ": "
              << sprawdzone.join(QStringLiteral(", ")).toStdString() << std::endl;
    EXPECT_GT(sprawdzone.size(), 10);
    EXPECT_EQ(bledy, QStringList());
}

// Finanse › Waluty obce: "Usuń" on the built-in EUR shows the reason over the list and EUR stays; a
// currency added in the same walk goes after the question.
TEST_F(UsunSystemowe, ListaWalutZNawigacji)
{
    pokazane();
    TxfmListaBazowa *lista = listaZNawigacji("nbgrFinanse", "nbiWlt");
    ASSERT_NE(lista, nullptr);
    const QString dodana = nowaWaluta("T1W");

    lista->Refresh(euro().toInt());
    ASSERT_EQ(lista->BiezaceId(), euro().toInt());
    komunikaty.clear();
    lista->sbUsun->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(komunikaty.texts(), QStringList{kSystemowy});
    EXPECT_EQ(komunikaty.messages().front().kind, vyn::rtl::MessageKind::Information);
    EXPECT_EQ(ileWalut(euro()), QStringLiteral("1"));
    {
        // The message as the user sees it, over the list.
        const vyn::rtl::MessageRequest &k = komunikaty.messages().front();
        QMessageBox okienko(QMessageBox::Information, k.caption, k.text, QMessageBox::Ok, okno.get());
        okienko.show();
        QCoreApplication::processEvents();
        okienko.move(okno->mapToGlobal(okno->rect().center() - okienko.rect().center()));
        vyn::test::saveScreenshotWithPopup(okno.get(), &okienko, QStringLiteral("usun_systemowy_eur"));
    }

    lista->Refresh(dodana.toInt());
    ASSERT_EQ(lista->BiezaceId(), dodana.toInt());
    komunikaty.clear();
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    lista->sbUsun->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Czy na pewno usunąć wskazany rekord?")});
    EXPECT_EQ(ileWalut(dodana), QStringLiteral("0"));
    EXPECT_EQ(bledyLogu(), QStringList());
}

// A caller deleting on its own ("_@DONT_ASK" other than "0") gets 0 and no message, one by one and
// several at once; "_@DONT_ASK" of "0" is the user's delete.
TEST_F(UsunSystemowe, WywolujacyBezPytaniaNicNieSlyszy)
{
    pokazane();
    const struct
    {
        const char *niePytaj;   // null: no parameter
        int komunikatow;
    } przypadki[] = {{nullptr, 1}, {"0", 1}, {"1", 0}, {"T", 0}};
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.niePytaj ? p.niePytaj : "none");
        TAppMapa parametry;
        if (p.niePytaj)
            parametry[QStringLiteral("_@DONT_ASK")] = QLatin1String(p.niePytaj);
        komunikaty.clear();
        EXPECT_EQ(waluty().UsunRekord(pln(), &parametry), 0);
        EXPECT_EQ(komunikaty.count(), p.komunikatow) << komunikaty.texts().join(u'|').toStdString();
        komunikaty.clear();
        EXPECT_EQ(waluty().UsunWiele(pln(), &parametry), 0);
        EXPECT_EQ(komunikaty.count(), p.komunikatow) << komunikaty.texts().join(u'|').toStdString();
        EXPECT_EQ(ileWalut(pln()), QStringLiteral("1"));
    }
}

// Several selected rows with a built-in one among them: the question, the others deleted, the reason
// said once after; only built-in rows: the reason at once, nothing asked; "Nie": nothing deleted and
// nothing more said. A SYSTEMOWY column the dictionary does not describe protects its rows too.
TEST_F(UsunSystemowe, KilkaZaznaczonychMowiRaz)
{
    pokazane();
    const QString euro = UsunSystemowe::euro();
    const QString a = nowaWaluta("T2A");
    const QString b = nowaWaluta("T2B");
    const QString pytanie = QStringLiteral("Czy na pewno usunąć zaznaczone rekordy?");
    TAppMapa parametry;

    komunikaty.clear();
    komunikaty.answer(vyn::rtl::MessageAnswer::No);
    EXPECT_EQ(waluty().UsunWiele(QStringList{pln(), a}.join(u','), &parametry), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{pytanie});
    EXPECT_EQ(ileWalut(a), QStringLiteral("1"));

    komunikaty.clear();
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    EXPECT_EQ(waluty().UsunWiele(QStringList{pln(), a, euro, b}.join(u','), &parametry), 1);
    EXPECT_EQ(komunikaty.texts(), (QStringList{pytanie, kSystemowy}));
    EXPECT_EQ(komunikaty.messages().back().kind, vyn::rtl::MessageKind::Information);
    EXPECT_EQ(ileWalut(a) + ileWalut(b), QStringLiteral("00"));
    EXPECT_EQ(ileWalut(pln()) + ileWalut(euro), QStringLiteral("11"));

    komunikaty.clear();
    EXPECT_EQ(waluty().UsunWiele(QStringList{pln(), euro}.join(u','), &parametry), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{kSystemowy});
    EXPECT_EQ(ileWalut(pln()) + ileWalut(euro), QStringLiteral("11"));

    // The batch statuses' dictionary record does not describe SYSTEMOWY: their built-in rows stay all
    // the same.
    TLog *statusy = AppIF->Logs.Val(IDX("MI_SPR"));
    ASSERT_NE(statusy, nullptr);
    const QString wlasny =
        wiersz("G_SPR_ID", QStringLiteral("STATUSY_PARTII"), QStringLiteral("KOD"), QStringLiteral("'T2-STATUS'"));
    const QString ileStatusow =
        QStringLiteral("SELECT COUNT(*) FROM STATUSY_PARTII WHERE SYSTEMOWY = 1 OR ID = ") + wlasny;
    const QString przed = zDrugiego(ileStatusow);
    komunikaty.clear();
    TAppMapa samo{{QStringLiteral("_@DONT_ASK"), QStringLiteral("1")}};
    EXPECT_EQ(
        statusy->UsunWiele(zDrugiego(QStringLiteral("SELECT LIST(ID, ',') FROM STATUSY_PARTII WHERE SYSTEMOWY = 1"))
                               + u',' + wlasny,
                           &samo),
        1);
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_EQ(zDrugiego(ileStatusow).toInt(), przed.toInt() - 1);
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT COUNT(*) FROM STATUSY_PARTII WHERE ID = ") + wlasny),
              QStringLiteral("0"));
}

}   // namespace
