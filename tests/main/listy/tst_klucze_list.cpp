// SPDX-License-Identifier: GPL-3.0-or-later
// Every registered list frame of every plug-in opened with the key parameters its view names (its
// integer FK_ columns, ID and STATUS): first with the keys of a row it shows, then with a part that
// is no key after each, and with keys wholly unreadable. A list that takes such a parameter still
// shows that row with a bad part appended, the bad part reaches none of its conditions and a WARNING
// line names it; one bad key empties no list. A key given but wholly unreadable shows no row.
// The fixture gives every list that takes keys a row to keep (a picker is opened with the warehouse
// and base product its caller names).
#include "ProgramTestSupport.h"

#include "DataSetModel.h"
#include "GridTableView.h"
#include "uvynFrame.h"
#include "uvynRefreshData.h"
#include "uvynView.h"

#include <QMenu>

namespace {

using namespace program;

const QString kZlyKlucz = QStringLiteral("2) OR (1=1");
const QString kNieczytelny = QStringLiteral("1) OR (1=1");

// The list's conditions as text, one a line, sorted: what its rows are read under.
QStringList warunki(const TxfmListaBazowa &lista)
{
    QStringList w;
    for (const TvynConditions *c : {&lista.rdMain->Conditions, &lista.rdMain->FilterConditions})
        for (const auto &[pole, warunek] : *c)
            w << QStringLiteral("%1 %2 [%3] [%4]").arg(pole).arg(warunek.Operator).arg(warunek.Value, warunek.Value2);
    w.sort();
    return w;
}

// The key parameters a list of this view can take: its integer columns FK_…, ID and STATUS.
QStringList kolumnyKluczy(const TvynView &widok)
{
    QStringList k;
    for (const auto &[pole, opis] : widok.getFields())
        if ((pole.startsWith(QStringLiteral("FK_")) || pole == u"ID" || pole == u"STATUS")
            && widok.IsType(pole, vynSqlGlobal::dbfInteger))
            k << pole;
    return k;
}

// What one opening of a list showed.
struct Otwarcie
{
    bool jest = false;     // a list frame with a view was made
    QString klasa;         // its class
    QStringList warunki;   // its conditions
    QStringList wiersze;   // the keys of the rows it shows
    QStringList kolumny;   // its view's key columns
    TvynRecord pierwszy;   // the view's row of the first key shown
};

class KluczeList : public Program
{
protected:
    // The list frame n opened with the parameters, as the main window's tab holds it; each modal
    // window it shows is cancelled, a modeless one closed; a box nobody named goes to m_bledy.
    Otwarcie otworz(int n, const TAppMapa &parametry, QWidget *rodzic)
    {
        Otwarcie o;
        {
            DialogAnswers odpowiedzi;
            TAppMapa p = parametry;
            auto holder = std::make_unique<QWidget>(rodzic);
            holder->resize(800, 600);
            holder->show();
            auto *lista = dynamic_cast<TxfmListaBazowa *>(AppIF->fmLista(n, n, n, &p, holder.get()));
            QCoreApplication::processEvents();
            if (lista && lista->View && lista->rdMain) {
                if (lista->RefreshCount == 0)
                    lista->Refresh(0);
                o.jest = true;
                o.klasa = QString::fromLatin1(lista->metaObject()->className());
                o.warunki = warunki(*lista);
                o.kolumny = kolumnyKluczy(*lista->View);
                const QString klucz =
                    lista->rdMain->getKeyField().isEmpty() ? QStringLiteral("ID") : lista->rdMain->getKeyField();
                const int kolumna = lista->mdMain->fieldIndex(klucz);
                for (int r = 0; kolumna >= 0 && r < lista->tvMain->rowCount(); ++r)
                    if (lista->tvMain->isDataRow(r))
                        o.wiersze << lista->mdMain->value(lista->tvMain->sourceRow(r), kolumna).toString();
                if (!o.wiersze.isEmpty() && klucz == lista->View->getPrimaryKey())
                    lista->View->SelectRecordPk(&o.pierwszy, o.wiersze.first(), true);
            }
        }
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != okno.get() && w->isVisible() && !qobject_cast<QMenu *>(w) && w->isWindow()
                && w->windowType() != Qt::ToolTip)
                w->close();
        for (const QString &b : bledyKomunikatow(znaneListy(n), true))
            m_bledy << QStringLiteral("%1: %2").arg(n).arg(b);
        return o;
    }

    QStringList m_bledy;
};

// The first output of a procedure with one or two integer outputs, run by the test's own connection
// and committed; the engine's text where it failed.
QString procedura(const QString &wywolanie, bool dwaWyjscia = false)
{
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction tr(db);
    const QVariant v =
        db.selectValue(tr,
                       QStringLiteral("EXECUTE BLOCK RETURNS (R INTEGER, P INTEGER) AS BEGIN EXECUTE PROCEDURE %1 "
                                      "RETURNING_VALUES :R%2; SUSPEND; END")
                           .arg(wywolanie, dwaWyjscia ? QStringLiteral(", :P") : QString()));
    if (!v.isValid())
        return db.lastError().toString();
    tr.commit();
    return v.toString();
}

// Rows for the lists a fresh database leaves empty, of the own company in the first warehouse: a
// product with a feature, a price and stock from an approved receipt, a draft document of each kind
// of the document lists, an approved invoice issuing the product, a purchase invoice, a receivable,
// a cash operation, a contact person, a machine with a meter and a service request, a valuation
// test line; removed again at the end.
class WierszeList
{
public:
    WierszeList()
    {
        m_produkt = wiersz("G_PRD_ID", QStringLiteral("PRODUKTY"),
                           QStringLiteral("KOD, NAZWA, KONTROLUJ_STAN, PRODUKT_KONCOWY, DO_SPRZEDAZY"),
                           QStringLiteral("'KLUCZE-LIST', 'Produkt list', 1, 1, 1"));
        m_cecha =
            wiersz("G_CGR_ID", QStringLiteral("CECHY_GRUPY"), QStringLiteral("NAZWA"), QStringLiteral("'Cechy list'"));
        const QString czerwony = wiersz("G_CWR_ID", QStringLiteral("CECHY_WARTOSCI"), QStringLiteral("FK_CGR, WARTOSC"),
                                        m_cecha + QStringLiteral(", 'Czerwony'"));
        wiersz("G_CWR_ID", QStringLiteral("CECHY_WARTOSCI"), QStringLiteral("FK_CGR, WARTOSC"),
               m_cecha + QStringLiteral(", 'Zielony'"));
        m_produktCech = wiersz("G_PRD_ID", QStringLiteral("PRODUKTY"), QStringLiteral("KOD, NAZWA, FK_CGR"),
                               QStringLiteral("'KLUCZE-CECHY', 'Produkt z cechami', ") + m_cecha);
        // The stocked product is the red variant of the product with features.
        wykonaj(QStringLiteral("INSERT INTO PRODUKTY_CECHY (ID, FK_PRD_BAZOWY, FK_CWR) VALUES (%1, %2, %3)")
                    .arg(m_produkt, m_produktCech, czerwony));
        wykonaj(QStringLiteral("UPDATE CENY SET CENA_WALUTA = 10 WHERE FK_PRD = %1").arg(m_produkt));
        for (const char *kod : {"FA", "FWS", "PA", "WZ", "PZ", "ZO", "ZD", "FZ"})
            m_dokumenty << dokument(kod);
        // Stock from the approved receipt, then an approved invoice issuing part of it.
        const QString pz = dokument("PZ");
        pozycja(pz, QStringLiteral("5"));
        EXPECT_EQ(procedura(QStringLiteral("P_DEW_1TO2(%1, CURRENT_DATE)").arg(pz), true), QStringLiteral("1"));
        const QString fa = dokument("FA");
        pozycja(fa, QStringLiteral("1"));
        EXPECT_EQ(procedura(QStringLiteral("P_DEW_1TO2(%1, CURRENT_DATE)").arg(fa), true), QStringLiteral("1"));
        m_zatwierdzone = {fa, pz};
        // An ordered unit of the order still to be planned.
        const QString zo = m_dokumenty.at(5);
        m_numer = wiersz("G_NSR_ID", QStringLiteral("NUMERY_SERYJNE"),
                         QStringLiteral("NUMER_SERYJNY, FK_PRD, FK_DEW_ZAMOWIENIE"),
                         QStringLiteral("'KL-NSR-1', %1, %2").arg(m_produkt, zo));
        wiersz("G_ZPRPZ_ID", QStringLiteral("ZLECENIE_PRODUKCYJNE_POZYCJE"),
               QStringLiteral("STATUS, FK_NSR, ZPRPZ_ILOSC, NUMER_PARTII, FK_ZPRPZ_DEW_ZAMOWIENIE"),
               QStringLiteral("1, %1, 1, 'KL-NSR-1', %2").arg(m_numer, zo));
        m_rozrachunek =
            wiersz("G_RZR_ID", QStringLiteral("ROZRACHUNKI"),
                   QStringLiteral("KIERUNEK, DEW_KOD, WARTOSC, FK_SZP, FK_KNT, FK_WLT, FK_TKR, WALUTA_KURS"),
                   QStringLiteral("1, 'KL/R', 100, 1, 1, 1, 1, 1"));
        m_rejestr =
            wiersz("G_RBN_ID", QStringLiteral("RACHUNKI_BANKOWE"),
                   QStringLiteral("KOD, RODZAJ, FK_KNT, FK_WLT, SALDO_BO"), QStringLiteral("'KL-KASA', 0, 1, 1, 0"));
        const QString raport = wiersz("G_RKB_ID", QStringLiteral("RAPORTY_KB"),
                                      QStringLiteral("FK_RBN, KOD, DATA_WYSTAWIENIA, DATA_ZAMKNIECIA"),
                                      m_rejestr + QStringLiteral(", 'KL/RK', CURRENT_DATE, CURRENT_DATE"));
        wiersz("G_FNN_ID", QStringLiteral("FINANSE"),
               QStringLiteral("FK_RKB, KIERUNEK, DATA_WYSTAWIENIA, KWOTA, FK_KNT, FK_WLT"),
               raport + QStringLiteral(", 1, CURRENT_DATE, 5, 1, 1"));
        m_osoba = wiersz("G_OKN_ID", QStringLiteral("OSOBY_KONTAKTOWE"), QStringLiteral("FK_KNT, NAZWISKO"),
                         QStringLiteral("1, 'Kluczowa'"));
        // A public event of the contractor's contact whose reminder is due: the reminders' list.
        m_zdarzenie =
            wiersz("G_KLN_ID", QStringLiteral("KALENDARZ"),
                   QStringLiteral("TEMAT, OPCJE, KLN_PRYWATNY, DATA_ROZPOCZECIA, DATA_PRZYPOMNIENIA, "
                                  "FK_KLN_KNT, FK_KLN_OKN"),
                   QStringLiteral("'Klucze list', 4, 0, CURRENT_TIMESTAMP - 1, CURRENT_TIMESTAMP - 1, 1, ") + m_osoba);
        m_maszyna = wiersz("G_MSZ_ID", QStringLiteral("MASZYNY"),
                           QStringLiteral("KOD, FK_KNT_PRODUCENT, FK_MSZ_WLT_CENA_ZAKUPU, FK_MSZ_WLT_WARTOSC"),
                           QStringLiteral("'KL-MASZYNA', 1, 1, 1"));
        wiersz("G_LCZ_ID", QStringLiteral("LICZNIKI"), QStringLiteral("FK_LCZ_MSZ, KOD"),
               m_maszyna + QStringLiteral(", 'KL-LICZNIK'"));
        wiersz("G_SZG_ID", QStringLiteral("SERWIS_ZGLOSZENIA"), QStringLiteral("FK_SZG_MSZ"), m_maszyna);
        m_test =
            wiersz("G_TST_ID", QStringLiteral("TESTY"), QStringLiteral("TEST_ID, CO_KOD, CO_ID, ILOSC, CENA, FK_LGW"),
                   QStringLiteral("'WYCENA KLUCZE', 'PRD', %1, 1, 1, 1").arg(m_produkt));
    }
    ~WierszeList()
    {
        for (const QString &dew : m_zatwierdzone)
            EXPECT_EQ(procedura(QStringLiteral("P_DEW_2TO1(%1)").arg(dew), true), QStringLiteral("1"))
                << qPrintable(dew);
        EXPECT_TRUE(
            wykonajWBazie(QStringLiteral("DELETE FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_NSR = %1").arg(m_numer)));
        EXPECT_TRUE(wykonajWBazie(QStringLiteral("DELETE FROM NUMERY_SERYJNE WHERE ID = %1").arg(m_numer)));
        EXPECT_TRUE(wykonajWBazie(QStringLiteral("DELETE FROM TESTY WHERE ID = %1").arg(m_test)));
        EXPECT_TRUE(
            wykonajWBazie(QStringLiteral("DELETE FROM SERWIS_ZGLOSZENIA WHERE FK_SZG_MSZ = %1").arg(m_maszyna)));
        EXPECT_TRUE(wykonajWBazie(QStringLiteral("DELETE FROM LICZNIKI WHERE FK_LCZ_MSZ = %1").arg(m_maszyna)));
        EXPECT_TRUE(wykonajWBazie(QStringLiteral("DELETE FROM MASZYNY WHERE ID = %1").arg(m_maszyna)));
        EXPECT_TRUE(wykonajWBazie(QStringLiteral("DELETE FROM KALENDARZ WHERE ID = %1").arg(m_zdarzenie)));
        EXPECT_TRUE(wykonajWBazie(QStringLiteral("DELETE FROM OSOBY_KONTAKTOWE WHERE ID = %1").arg(m_osoba)));
        EXPECT_TRUE(wykonajWBazie(QStringLiteral("DELETE FROM RAPORTY_KB WHERE FK_RBN = %1").arg(m_rejestr)));
        EXPECT_TRUE(wykonajWBazie(QStringLiteral("DELETE FROM RACHUNKI_BANKOWE WHERE ID = %1").arg(m_rejestr)));
        EXPECT_TRUE(wykonajWBazie(QStringLiteral("DELETE FROM ROZRACHUNKI WHERE ID = %1").arg(m_rozrachunek)));
        m_dokumenty << m_zatwierdzone;
        EXPECT_TRUE(wykonajWBazie(
            QStringLiteral("DELETE FROM DOKUMENTY_EWIDENCJA WHERE ID IN (%1)").arg(m_dokumenty.join(u','))));
        EXPECT_TRUE(wykonajWBazie(QStringLiteral("DELETE FROM CENY WHERE FK_PRD = %1").arg(m_produkt)));
        EXPECT_TRUE(wykonajWBazie(QStringLiteral("DELETE FROM PRODUKTY_CECHY WHERE ID = %1").arg(m_produkt)));
        // The stock row the receipt opened stays, empty, when it is withdrawn.
        EXPECT_TRUE(wykonajWBazie(QStringLiteral("DELETE FROM STANY WHERE FK_PRD = %1").arg(m_produkt)));
        QString blad;
        EXPECT_TRUE(wykonajWBazie(
            QStringLiteral("DELETE FROM PRODUKTY WHERE ID IN (%1, %2)").arg(m_produkt, m_produktCech), &blad))
            << qPrintable(blad);
        EXPECT_TRUE(wykonajWBazie(QStringLiteral("DELETE FROM CECHY_WARTOSCI WHERE FK_CGR = %1").arg(m_cecha)));
        EXPECT_TRUE(wykonajWBazie(QStringLiteral("DELETE FROM CECHY_GRUPY WHERE ID = %1").arg(m_cecha)));
    }
    // What a picker's caller always names: the first warehouse and, for variants, their base product.
    TAppMapa podstawa() const
    {
        return {{QStringLiteral("FK_MGZ"), QStringLiteral("1")}, {QStringLiteral("ID_PRD_BAZOWY"), m_produktCech}};
    }
    WierszeList(const WierszeList &) = delete;
    WierszeList &operator=(const WierszeList &) = delete;

private:
    // A draft of the kind in the first warehouse for the own company, numbered as the program does.
    static QString dokument(const char *kod)
    {
        const QString id = wartoscZBazy(QStringLiteral("SELECT NEXT VALUE FOR G_DEW_ID FROM RDB$DATABASE")).toString();
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, "
                               "DATA_WYSTAWIENIA, DATA_EWIDENCJI, STATUS) SELECT %1, 'KL/%1', ID, 1, 1, 1, "
                               "CURRENT_DATE, CURRENT_DATE, 1 FROM DOKUMENTY WHERE KOD = '%2'")
                    .arg(id, QLatin1String(kod)));
        return id;
    }
    // A line of the product on the document at 10 a unit.
    void pozycja(const QString &dew, const QString &ilosc) const
    {
        wiersz("G_DPZ_ID", QStringLiteral("DOKUMENTY_POZYCJE"),
               QStringLiteral("FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, CENA_WALUTA"),
               QStringLiteral("%1, %2, 1, 'KLUCZE-LIST', %3, %3, 10").arg(dew, m_produkt, ilosc));
    }

    QString m_produkt;
    QString m_cecha;
    QString m_produktCech;
    QString m_numer;
    QString m_rozrachunek;
    QString m_rejestr;
    QString m_osoba;
    QString m_zdarzenie;
    QString m_maszyna;
    QString m_test;
    QStringList m_dokumenty;
    QStringList m_zatwierdzone;
};

TEST_F(KluczeList, ZlyKluczNieOproznia)
{
    const WierszeList wiersze;
    TfrMain &glowne = pokazane();
    QWidget *rodzic = glowne.cxPageControl1;
    QStringList bledy;
    int listy = 0, biorace = 0, zWierszem = 0, pusteNieczytelne = 0;
    for (int n = 0; n < TAppInterface::Size(); ++n) {
        if (!AppIF->ListFrames.Exs(n))
            continue;
        const Otwarcie bez = otworz(n, {}, rodzic);
        const QString nazwa = QStringLiteral("%1 (%2)").arg(bez.klasa).arg(n);
        if (!bez.jest || bez.kolumny.isEmpty())
            continue;
        ++listy;
        // A picker that shows nothing until its caller names a warehouse or a base product is opened
        // with them, and so are its keys.
        TAppMapa baza;
        TvynRecord pierwszy = bez.pierwszy;
        QString wiersz = pierwszy.empty() ? QString() : bez.wiersze.first();
        if (pierwszy.empty()) {
            const Otwarcie zPodstawa = otworz(n, wiersze.podstawa(), rodzic);
            if (!zPodstawa.pierwszy.empty()) {
                pierwszy = zPodstawa.pierwszy;
                wiersz = zPodstawa.wiersze.first();
                baza = wiersze.podstawa();
            }
        }
        // The keys of the first row shown, or 7 (no default of any list) where it shows none or
        // the column is empty.
        TAppMapa dobre = baza, zle = baza, nieczytelne = baza;
        for (const QString &k : bez.kolumny) {
            const auto w = pierwszy.find(k);
            const QString wartosc = w == pierwszy.end() || w->second.isEmpty() ? QStringLiteral("7") : w->second;
            dobre[k] = wartosc;
            zle[k] = wartosc + u'\n' + kZlyKlucz;
            nieczytelne[k] = kNieczytelny;
        }
        const Otwarcie dobry = otworz(n, dobre, rodzic);
        if (dobry.warunki == bez.warunki)
            continue;   // the list takes none of them
        ++biorace;
        // Every such list is checked with a row that must stay.
        if (wiersz.isEmpty())
            bledy << nazwa + QStringLiteral(": brak wiersza do sprawdzenia");
        else {
            ++zWierszem;
            if (!dobry.wiersze.contains(wiersz))
                bledy << nazwa + QStringLiteral(": wiersz ") + wiersz + QStringLiteral(" znika przy jego kluczach");
        }
        const qsizetype linii = log().size();
        const Otwarcie zly = otworz(n, zle, rodzic);
        const QString wpisy = log().mid(linii).join(u'\n');
        if (!wiersz.isEmpty() && !zly.wiersze.contains(wiersz))
            bledy << nazwa + QStringLiteral(": wiersz ") + wiersz + QStringLiteral(" znika przy złym kluczu");
        if (zly.warunki != dobry.warunki)
            bledy << nazwa + QStringLiteral(": warunki ") + zly.warunki.join(u',') + QStringLiteral(" zamiast ")
                    + dobry.warunki.join(u',');
        // Each parameter whose key a new condition of its column holds names its bad part.
        for (const QString &k : bez.kolumny) {
            const QRegularExpression wlasny(
                QStringLiteral("^%1 .*[\\[\\n]%2[\\]\\n]")
                    .arg(QRegularExpression::escape(k), QRegularExpression::escape(dobre[k])));
            bool wziety = false;
            for (const QString &w : dobry.warunki.filter(wlasny))
                wziety = wziety || !bez.warunki.contains(w);
            if (!wziety || wpisy.contains(QStringLiteral("parametr ") + k + QStringLiteral(" '") + kZlyKlucz + u'\''))
                continue;
            // A list that makes the condition whatever the key is (its own default) reads no key.
            TAppMapa inne = dobre;
            inne[k] = dobre[k] == u"7" ? QStringLiteral("8") : QStringLiteral("7");
            const QRegularExpression kolumna(QStringLiteral("^") + QRegularExpression::escape(k) + u' ');
            if (otworz(n, inne, rodzic).warunki.filter(kolumna) != dobry.warunki.filter(kolumna))
                bledy << nazwa + QStringLiteral(": brak ostrzeżenia o ") + k;
        }
        // Keys given but wholly unreadable: a condition no row meets, each named in the log.
        const qsizetype przed = log().size();
        const Otwarcie nic = otworz(n, nieczytelne, rodzic);
        const QString ostrzezenia = log().mid(przed).join(u'\n');
        // A list whose conditions come out as with the good keys reads no key's value (a parameter
        // that only shows the user's own warehouse, or the picker's base).
        if (nic.warunki == dobry.warunki)
            continue;
        pusteNieczytelne += nic.wiersze.isEmpty() ? 1 : 0;
        if (!nic.wiersze.isEmpty())
            bledy << nazwa + QStringLiteral(": ") + QString::number(nic.wiersze.size())
                    + QStringLiteral(" wierszy przy nieczytelnym kluczu, warunki ") + nic.warunki.join(u',');
        if (!ostrzezenia.contains(QStringLiteral("' nie jest liczbą całkowitą")))
            bledy << nazwa + QStringLiteral(": brak ostrzeżenia o nieczytelnym kluczu");
    }
    std::cout << "lists " << listy << ", taking keys " << biorace << ", with a row " << zWierszem
              << ", empty with unreadable keys " << pusteNieczytelne << std::endl;
    EXPECT_GT(listy, 100);
    EXPECT_GT(biorace, 0);
    EXPECT_EQ(bledy.join(u'\n'), QString());
    EXPECT_EQ(m_bledy.join(u'\n'), QString());
}

}   // namespace
