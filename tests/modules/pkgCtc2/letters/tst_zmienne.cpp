// SPDX-License-Identifier: GPL-3.0-or-later
// The letter variables: the list of one letter's variables (a value posted in its cell written at
// once, the name not edited in place, the deleted row's name handed to the host, not for an empty
// name or a deletion answered "Nie"); the walk from the list's "Dodaj" through the variable's form
// to the saved row, an empty name refused with the form kept open.

#include "CtcTestSupport.h"
#include "GridTableView.h"
#include "PismaTestSupport.h"
#include "RepositoryDelegate.h"
#include "uLogPzm.h"

#include <QToolButton>

using namespace ctc_test;

namespace {

QString pismoZmiennych(const QString &nazwa)
{
    const QString id = nastepny("G_PSM_ID");
    wykonajWBazie(QStringLiteral("INSERT INTO PISMA (ID, NAZWA) VALUES (%1, '%2')").arg(id, nazwa));
    return id;
}

QString zmienna(const QString &pismo, const QString &nazwa, const QString &wartosc = QString())
{
    const QString id = nastepny("G_PZM_ID");
    wykonajWBazie(
        QStringLiteral("INSERT INTO PISMA_ZMIENNE (ID, NAZWA, WARTOSC, FK_PZM_PSM) VALUES (%1, '%2', '%3', %4)")
            .arg(id, nazwa, wartosc, pismo));
    return id;
}

class ZmiennePism : public Crm
{
protected:
    TfmPzmLst *lista(QWidget &okno, const QString &pismo)
    {
        const int n = IDX("MI_PZM");
        TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_PZM_PSM")},
                        {QStringLiteral("_@FK_VALUE"), pismo},
                        {QStringLiteral("_@TITLE"), QStringLiteral(" · ZMIENNE · ")}};
        return qobject_cast<TfmPzmLst *>(AppIF->fmLista(n, n, n, &params, &okno));
    }

    int wierszZmiennej(TfmPzmLst &l, const QString &id)
    {
        l.Refresh(id.toInt());
        return l.tvMain->sourceRow(l.tvMain->focusedRow());
    }

    ModalDriver driver;
};

TEST_F(ZmiennePism, WartoscWKomorceIUsuwanieZNazwa)
{
    const QString pismo = pismoZmiennych(QStringLiteral("PZM-PISMO"));
    const QString klient = zmienna(pismo, QStringLiteral("KLIENT"));
    const QString pusta = zmienna(pismo, QString(), QStringLiteral("bez nazwy"));
    zmienna(pismoZmiennych(QStringLiteral("PZM-INNE")), QStringLiteral("OBCA"));
    QWidget okno;
    TfmPzmLst *l = lista(okno, pismo);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(posortowane(*l, "NAZWA"), (QStringList{QString(), QStringLiteral("KLIENT")}));
    EXPECT_FALSE(l->sbEdytuj->isVisibleTo(l));
    EXPECT_FALSE(l->sbKlonuj->isVisibleTo(l));
    QStringList usuniete;
    l->PoUsunieciu = [&](const TAppMapa &m) { usuniete << AppLog::vynValue(&m, QStringLiteral("NAZWA")); };

    const int wiersz = wierszZmiennej(*l, klient);
    EXPECT_FALSE(
        vyn::widgets::editCell(*l->tvMain, l->tvMain->focusedRow(), l->ZnajdzKolumne(QStringLiteral("NAZWA"))));
    EXPECT_TRUE(l->ZapiszWartosc(wiersz, QStringLiteral("Zażółć Sp. z o.o.")));
    EXPECT_EQ(tekst(QStringLiteral("SELECT WARTOSC FROM PISMA_ZMIENNE WHERE ID = %1").arg(klient)),
              QStringLiteral("Zażółć Sp. z o.o."));

    const struct
    {
        QString id;
        vyn::rtl::MessageAnswer odpowiedz;
        bool usunieta;
        QStringList imiona;
    } przypadki[] = {{klient, vyn::rtl::MessageAnswer::No, false, {}},
                     {pusta, vyn::rtl::MessageAnswer::Yes, true, {}},
                     {klient, vyn::rtl::MessageAnswer::Yes, true, {QStringLiteral("KLIENT")}}};
    for (const auto &p : przypadki) {
        usuniete.clear();
        l->Refresh(p.id.toInt());
        ASSERT_EQ(QString::number(l->BiezaceId()), p.id);
        komunikaty.answer(p.odpowiedz);
        l->sbUsun->click();
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM PISMA_ZMIENNE WHERE ID = %1").arg(p.id)),
                  p.usunieta ? 0 : 1);
        EXPECT_EQ(usuniete, p.imiona);
    }
}

// From the list's "Dodaj": the form for a new variable of this letter; an empty name is refused
// and the form stays; a name and value saved make the row.
TEST_F(ZmiennePism, PrzejscieDodajZmienna)
{
    const QString pismo = pismoZmiennych(QStringLiteral("PZM-DODAJ"));
    QWidget okno;
    TfmPzmLst *l = lista(okno, pismo);
    ASSERT_NE(l, nullptr);
    driver.then([&](QWidget *w) {
        auto *f = qobject_cast<TfrPzmEdc *>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · NOWA ZMIENNA · "));
        EXPECT_FALSE(f->laFk_Pzm_Psm->isVisibleTo(f));
        komunikaty.clear();
        f->edWartosc->setValue(QStringLiteral("dziś"));
        f->btZatwierdzClick();
        EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Pole 'opis...' nie może być puste!")});
        EXPECT_TRUE(f->isVisible());
        obraz(w, "pzm_formularz");
    });
    driver.type(QStringLiteral("edNazwa"), QStringLiteral("DATA")).press(QStringLiteral("btZatwierdz"));
    l->sbDodaj->click();
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(
        tekst(QStringLiteral("SELECT NAZWA || '=' || WARTOSC FROM PISMA_ZMIENNE WHERE FK_PZM_PSM = %1").arg(pismo)),
        QStringLiteral("DATA=dziś"));
    EXPECT_EQ(wartosciKolumny(*l, "NAZWA"), QStringList{QStringLiteral("DATA")});
}

}   // namespace
