// SPDX-License-Identifier: GPL-3.0-or-later
#include "FinanseDnia.h"

#include "EditorTypes.h"
#include "MessageRecorder.h"
#include "uAppData.h"
#include "ufrMain.h"
#include "uxfmListaBazowa.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace finanse {

namespace {

// The list of the path with a test failure when it does not open.
TxfmListaBazowa *lista(const QStringList &sciezka)
{
    TxfmListaBazowa *l = dzien::otworz(sciezka);

    EXPECT_NE(l, nullptr) << qPrintable(sciezka.join(QStringLiteral(" › ")));
    return l;
}

// A form's step: the fields set, then saved; a form still open afterwards is noted.
dzien::Okna::Krok zapisz(dzien::Pola pola)
{
    return [pola = std::move(pola)](QWidget *o) {
        dzien::wypelnij(o, pola);
        EXPECT_FALSE(o->isVisible()) << "the form was not saved: " << qPrintable(o->objectName());
    };
}

QString najwiekszy(const char *tabela)
{
    return dzien::zBazy(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM ") + QLatin1String(tabela));
}

}   // namespace

namespace {

void zamknijZakladki()
{
    QTabWidget *taby = dzien::okno().cxPageControl1;
    while (taby->count() > 0)
        Q_EMIT taby->tabCloseRequested(taby->count() - 1);
    QCoreApplication::processEvents();
}

}   // namespace

Stol::Stol()
{
    zamknijZakladki();
}

Stol::~Stol()
{
    if (dzien::uruchomiony())
        zamknijZakladki();
}

QDate dzis()
{
    return AppData && AppData->Data.isValid() ? AppData->Data.date() : QDate::currentDate();
}

QString wiersz(const QString &sql, const QVariantList &parametry)
{
    return dzien::wierszeZBazy(sql, parametry).value(0);
}

QString kwota(const QString &sql, const QVariantList &parametry)
{
    return QString::number(dzien::zBazy(sql, parametry).toDouble(), 'f', 2);
}

dzien::Okna::Krok wybierz(const QString &klucz)
{
    return [klucz](QWidget *o) {
        TxfmListaBazowa *r = dzien::ramka(o);
        ASSERT_NE(r, nullptr);
        r->Refresh(klucz.toInt());
        EXPECT_EQ(QString::number(r->BiezaceId()), klucz) << qPrintable(r->getTitle());
        EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btWybierz")));
    };
}

bool wybierzPozycje(QWidget *okno, const char *pole, const QString &klucz)
{
    auto *e = okno ? okno->findChild<vyn::widgets::EditorWidget *>(QLatin1String(pole)) : nullptr;
    auto *lista = e ? qobject_cast<QComboBox *>(e->inputWidget()) : nullptr;
    const int i = lista ? lista->findData(klucz.toInt()) : -1;
    EXPECT_GE(i, 0) << pole << " offers no " << qPrintable(klucz);
    if (i < 0 || !lista->isEnabled())
        return false;
    lista->setCurrentIndex(i);
    Q_EMIT lista->activated(i);
    QCoreApplication::processEvents();
    return true;
}

bool przyciskPola(QWidget *formularz, const char *pole)
{
    auto *e = formularz ? formularz->findChild<vyn::widgets::EditorWidget *>(QLatin1String(pole)) : nullptr;
    auto *b = e ? e->findChild<QToolButton *>() : nullptr;
    EXPECT_NE(b, nullptr) << pole;
    if (!b || !b->isEnabled())
        return false;
    b->click();
    QCoreApplication::processEvents();
    return true;
}

bool strona(QWidget *formularz, const QString &podpis)
{
    for (QTabWidget *t : formularz->findChildren<QTabWidget *>())
        for (int i = 0; i < t->count(); ++i)
            if (t->tabText(i).trimmed() == podpis) {
                QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(i).center());
                QCoreApplication::processEvents();
                return t->currentIndex() == i;
            }
    ADD_FAILURE() << "no page " << qPrintable(podpis);
    return false;
}

QString kontrahent(const QString &kod, const QString &nazwa)
{
    TxfmListaBazowa *l = lista({QStringLiteral("CRM"), QStringLiteral("Kontrahenci")});
    if (!l)
        return {};
    dzien::Okna kroki;
    kroki.krok(QStringLiteral("TfrKntEdc"),
               zapisz({{QStringLiteral("edKod"), kod}, {QStringLiteral("edNazwa"), nazwa}}));
    kroki.przebieg(QStringLiteral("kontrahent"), [&] { dzien::nacisnij(l, QStringLiteral("sbDodaj")); });
    EXPECT_EQ(kroki.nieodpowiedziane(), 0) << qPrintable(kroki.okna().join(u'\n'));
    return dzien::zBazy(QStringLiteral("SELECT ID FROM KONTRAHENCI WHERE KOD = ?"), {kod});
}

QString bank(const QString &kod, const QString &nazwa)
{
    TxfmListaBazowa *l = lista({QStringLiteral("FINANSE"), QStringLiteral("Banki")});
    if (!l)
        return {};
    dzien::Okna kroki;
    kroki.krok(QStringLiteral("TfrBnkEdc"),
               zapisz({{QStringLiteral("edKod"), kod}, {QStringLiteral("edNazwa"), nazwa}}));
    kroki.przebieg(QStringLiteral("bank"), [&] { dzien::nacisnij(l, QStringLiteral("sbDodaj")); });
    EXPECT_EQ(kroki.nieodpowiedziane(), 0) << qPrintable(kroki.okna().join(u'\n'));
    return dzien::zBazy(QStringLiteral("SELECT ID FROM BANKI WHERE KOD = ?"), {kod});
}

Rejestr rejestr(const dzien::Pola &pola, const QString &bank)
{
    Rejestr r;
    TxfmListaBazowa *l = lista({QStringLiteral("FINANSE"), QStringLiteral("Rejestry K/B")});
    if (!l)
        return r;
    const QString przed = najwiekszy("RACHUNKI_BANKOWE");
    MessageRecorder komunikaty;
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);   // "Czy otworzyć raport kasowo-bankowy…?"
    dzien::Okna kroki;
    kroki
        .krok(QStringLiteral("TfrRbnEdc"),
              [&](QWidget *o) {
                  dzien::ustaw(o, pola);
                  if (!bank.isEmpty())
                      przyciskPola(o, "edFk_Bnk");
                  zapisz({})(o);
              })
        .krok(QStringLiteral("TfmBnkLst"), wybierz(bank))
        .krok(QStringLiteral("TfrRkbEdc"), [](QWidget *o) {
            dzien::zdjecie(o, QStringLiteral("raport_nowy"));
            dzien::nacisnij(o, QStringLiteral("btZatwierdz"));
            EXPECT_FALSE(o->isVisible()) << "the report was not saved";
        });
    kroki.przebieg(QStringLiteral("rejestr"), [&] { dzien::nacisnij(l, QStringLiteral("sbDodaj")); });
    EXPECT_EQ(kroki.nieodpowiedziane(), 0) << qPrintable(kroki.okna().join(u'\n'));
    EXPECT_EQ(komunikaty.texts().join(u'\n'),
              QStringLiteral("Czy otworzyć raport kasowo-bankowy dla nowego rachunku?"));
    r.id = dzien::zBazy(QStringLiteral("SELECT MAX(ID) FROM RACHUNKI_BANKOWE WHERE ID > ?"), {przed});
    r.raport = dzien::zBazy(QStringLiteral("SELECT MAX(ID) FROM RAPORTY_KB WHERE FK_RBN = ?"), {r.id});
    return r;
}

QString rozrachunek(const QString &kontrahent, const dzien::Pola &pola)
{
    TxfmListaBazowa *l = lista({QStringLiteral("FINANSE"), QStringLiteral("Rozrachunki")});
    if (!l)
        return {};
    const QString przed = najwiekszy("ROZRACHUNKI");
    dzien::Okna kroki;
    kroki.krok(QStringLiteral("TfmKntLst"), wybierz(kontrahent)).krok(QStringLiteral("TfrRzrEdc"), zapisz(pola));
    kroki.przebieg(QStringLiteral("rozrachunek"), [&] { dzien::nacisnij(l, QStringLiteral("sbDodaj")); });
    EXPECT_EQ(kroki.nieodpowiedziane(), 0) << qPrintable(kroki.okna().join(u'\n'));
    return dzien::zBazy(QStringLiteral("SELECT MAX(ID) FROM ROZRACHUNKI WHERE ID > ?"), {przed});
}

TxfmListaBazowa *operacje(const QString &rejestr, const QString &raport)
{
    TxfmListaBazowa *l = lista({QStringLiteral("FINANSE"), QStringLiteral("Finanse")});
    if (!l)
        return nullptr;
    wybierzPozycje(l, "cbRejestr", rejestr);
    wybierzPozycje(l, "cbRaport", raport);
    return l;
}

}   // namespace finanse
