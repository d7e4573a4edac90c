// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmEtarvo (MI_ETARVO): the e-shop link. It holds the connection to the shop's MySQL database,
// made on "Połącz" with the settings of that moment (the password kept enciphered in the
// configuration and deciphered only to connect), the shop's orders with the lines of the current
// one, the system's stock list and the system's imported orders with the statuses fetched from the
// shop into ZAMOWIENIA_ETARVO. Nothing runs on a timer: every step is a command of the user, and
// the commands are disabled while one of them runs.

#include "uvynFrame.h"

#include <QMap>
#include <QVariant>
#include <map>
#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QTabWidget;
class QToolButton;
class TvynDbTech;
class TvynDbTechIBC;
class TxfmListaBazowa;

namespace vyn::mariadb {
class MyConnection;
struct MyError;
class MyQuery;
}   // namespace vyn::mariadb
namespace vyn::rtl {
class DataSource;
}   // namespace vyn::rtl
namespace vyn::widgets {
class DataSetModel;
class GridTableView;
}   // namespace vyn::widgets

class TfmEtarvo : public TvynFrame
{
    Q_OBJECT

public:
    using TAppMapa = std::map<QString, QString>;

    TfmEtarvo(int logIndeks, int sqlIndeks, const TAppMapa *params, QWidget *owner);
    TfmEtarvo(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmEtarvo() override;

    // " · E-TARVO · " unless a title is given.
    void AfterCreate() override;

    // Connects with the configuration's settings read now (closing an open connection first); the
    // message with the server's text and false on failure.
    bool MysqlConnect();
    // Closes the query, runs the statement with its values bound by name: the rows, or -1 with the
    // query closed and no message.
    int MyDoQuery(const QString &sql, vyn::mariadb::MyQuery *query, const std::map<QString, QVariant> &params = {});
    // The progress line, shown at once.
    void SetInfo(const QString &tekst);
    QString GetLangId() const { return QStringLiteral("4"); }
    bool Polaczony() const;

    // The transaction routine: with start, the records of the import pointed at `dbt` and its
    // transaction started; without, committed (commit) or rolled back and the records pointed back.
    bool Transakcja(bool start, bool commit, TvynDbTech *dbt);
    virtual void ZmienDbTech(TvynDbTech *dbt);

    // Imports shop order N as a customer order in one transaction of its own, then marks it in the
    // shop: the new order's id, or 0 when nothing was stored.
    int ImportujZamowienie(int numer);
    // One line of a shop order as the import reads it: the number and the price decided by the
    // line's first attribute when it has one.
    struct PozycjaSklepu
    {
        QString kod;
        QString cena;
        const char *poleCeny;
        QString ilosc;
        QString nazwa;
        bool zAtrybutami;
    };
    // Imports the shop orders all or none: every order is checked first (quantities, prices, names;
    // one message naming each refused order and field), then all are stored in one transaction and
    // marked in the shop after the commit. A shop read failing on the way keeps nothing and says so.
    // The id of the last order stored, or 0 when nothing was stored.
    int ImportujZamowienia(const QList<int> &numery);
    // The ID of the first row of MOTABLE's table whose MOFIELDNAME equals MYVALUE; 0 when none.
    int DopasujRekord(TAppMapa *rekord);
    // The same, with "Nie znaleziono produktu o kodzie:" + value when none.
    int DopasujProdukt(TAppMapa *rekord);
    // The name's first 35 characters; with the suffix when a contractor has that code already.
    QString SetKntKod(const QString &nazwa, const QString &przyrostek);
    // UWAGI of the header: the order's totals, then the customer's comments; false when the shop's
    // order cannot be read.
    bool PrzygotujUwagi(int numer, TAppMapa *naglowek);
    // The items of the order under header D: their number, or the failing value (below 1).
    int DodajPozycje(int naglowek, int numer);
    void sbImportClick();
    void sbImportWszystkoClick();

    // The shop's orders (only new ones while "Pokazuj tylko nowe zamówienia" is ticked); the lines
    // follow the current order.
    void RefreshZamowienia();
    // "Pobierz zamówienia": every shop order's status into the buffer, then the system's orders.
    void sbPobierzZamowieniaClick();
    void sbPolaczClick();
    void tsSmgShow();
    // "Produkty ": the product list read again, the attribute list (following the current product)
    // opened once; only while connected.
    void tsPrdShow();
    // An edited product or attribute row posted to the shop by its key (a name to its own table); an
    // attribute's catalogue number then reaches the shop's order lines of that attribute.
    bool ZapiszProdukt(int wiersz, const QMap<QString, QVariant> &zmiany);
    bool ZapiszCeche(int wiersz, const QMap<QString, QVariant> &zmiany);
    void myqPrdCechyAfterPost(int wiersz);
    // "Produkty - porównanie": the shop's products with their attributes, the system's stock record
    // of the current row's catalogue number below; only while connected.
    void TabSheet1Show();
    void RefreshPorownanie();
    // "Porównaj produkty": the shop's catalogue into PRODUKTY_ETARVO (one transaction of its own,
    // committed before the list opens), then the system's products beside the shop's.
    void sbPorownajClick();

    // Stock and price of a catalogue number written to the shop product carrying it (then to that
    // product's attributes) or to the shop attributes carrying it: 1; -1 blank, -2 no system product,
    // -4 the shop carries none, -5 the system's read or the shop's write failed, -6 the configuration
    // names no shop price list (FK_CNN_IMPORT 0): nothing is written. A run writes each number once,
    // so attributes leading back to a number end.
    int SynchronizujProdukt(const QString &kod);
    // The stock in the user's current warehouse, the price in the shop's price list: "0" without a
    // row, "-2" without the product, empty when the read fails.
    QString Stan(const QString &kod);
    QString PrdCena(const QString &kod);
    // The product's ID: -1 for a blank number, -2 when no product has it.
    int GetPrdId(const QString &kod);
    void sbSynchronizujClick();
    void sbSynchronizujWszystkoClick();
    // Weights from the shop: shop product K's weight to the system product of its number and that
    // product's variants, each attribute's to the product of its own number; false when a shop read
    // or a system write failed (the caller's transaction is then not to be kept).
    bool TarvoUstawWage(const QString &produkt);
    // "Kopiuj wagę do systemu Tarvo" (the current product) and "Kopiuj wagi wszystkich produktów do
    // systemu Tarvo" (every active one, after the question), each in one transaction of its own.
    void sbKopiujWageClick();
    void sbKopiujWagiClick();
    // The system product of shop attribute T: the base product cloned, given the attribute's number
    // and name, attached to the base as its variant, in one transaction of its own. Above 0 when
    // added; -1 no attribute, number or product, -2 a product without a number, -3 the number is a
    // system product's already, -4 the base is not a system product; a refusal of a step otherwise.
    int DodajProduktZeSklepu(int atrybut);
    // "Dodaj": the addition for the first shop attribute carrying the current attribute's number.
    void sbDodajClick();

    QWidget *paGora = nullptr;
    QToolButton *sbPolacz = nullptr;
    QLabel *laInfo = nullptr;
    QTabWidget *pcMain = nullptr;
    QWidget *tsZamowienia = nullptr;
    QWidget *tsPrd = nullptr;
    QWidget *tsSmg = nullptr;
    QWidget *TabSheet1 = nullptr;
    QWidget *TabSheet2 = nullptr;
    QWidget *tsZemTarvo = nullptr;
    QWidget *tsZalaczniki = nullptr;
    QWidget *tsZdjecia = nullptr;
    vyn::widgets::GridTableView *tvZamowienia = nullptr;
    vyn::widgets::GridTableView *tvPozycje = nullptr;
    vyn::widgets::GridTableView *tvProdukty = nullptr;
    vyn::widgets::GridTableView *tvCechy = nullptr;
    QCheckBox *ckZamNowe = nullptr;
    QToolButton *sbImport = nullptr;
    QToolButton *sbImportWszystko = nullptr;
    QToolButton *sbPobierzZamowienia = nullptr;
    QToolButton *sbKopiujWage = nullptr;
    QToolButton *sbKopiujWagi = nullptr;
    QToolButton *sbDodaj = nullptr;
    QToolButton *sbZamknij = nullptr;
    QToolButton *sbSynchronizuj = nullptr;
    QToolButton *sbSynchronizujWszystko = nullptr;
    vyn::widgets::GridTableView *tvPorownanieSklep = nullptr;
    vyn::widgets::GridTableView *tvPorownanieStany = nullptr;
    vyn::widgets::GridTableView *tvPorownanie = nullptr;
    QToolButton *sbPorownaj = nullptr;
    TxfmListaBazowa *fmSmg = nullptr;
    TxfmListaBazowa *fmZem = nullptr;

    vyn::mariadb::MyConnection &Sklep() const;
    vyn::mariadb::MyQuery &qZamowienia() const;
    vyn::mariadb::MyQuery &qPozycje() const;
    vyn::mariadb::MyQuery &qProdukty() const;
    vyn::mariadb::MyQuery &qCechy() const;
    vyn::mariadb::MyQuery &qPorownanieSklep() const;

private:
    void zbuduj();
    void zbudujZamowienia();
    void zbudujProdukty();
    void zbudujPorownanie();
    // The comparison's shop list closed before the connection changes; the stock record's query
    // given once the connection is made.
    void zamknijPorownanie();
    void ustawStanyPorownania();
    // The buffer emptied and refilled from the shop's catalogue read, in dbt's transaction, then
    // committed: false when emptying or the commit was refused (the caller rolls back).
    bool porownBufor(TvynDbTechIBC &dbt, int ile);
    // Runs a command with the frame's commands disabled, so that none starts inside another.
    void polecenie(const std::function<void()> &krok);
    TxfmListaBazowa *lista(QWidget *zakladka, const char *identyfikator, const char *logika, TAppMapa params);
    int importuj(int numer, TvynDbTech *dbt);
    // The lines of shop order N; false when a shop read failed.
    bool czytajPozycje(int numer, std::vector<PozycjaSklepu> &pozycje);
    // Why shop order N cannot be imported as it stands, a sentence per refused field; false when a
    // shop read failed.
    bool sprawdzZamowienie(int numer, QStringList &odrzucenia);
    // The error of the last failed shop statement, and its reset before a run.
    const vyn::mariadb::MyError &bladSklepu() const;
    void zapomnijBladSklepu();
    // The working queries of single reads: the order imported, all new orders, an order's lines,
    // other reads (attributes, totals) and the writes.
    vyn::mariadb::MyQuery *zamowienie() const;
    vyn::mariadb::MyQuery *wszystkie() const;
    vyn::mariadb::MyQuery *pozycjeImportu() const;
    vyn::mariadb::MyQuery *odczyt() const;
    vyn::mariadb::MyQuery *zapis() const;
    int nowyKontrahent(int numer);
    int zapisz(const char *identyfikator, TAppMapa rekord);
    struct SyncPrzebieg;
    int synchronizuj(const QString &kod, SyncPrzebieg &przebieg);

    struct Prywatne;
    std::unique_ptr<Prywatne> d;
    // The comparison tabs' lists, made in their own unit (a shared pointer keeps its deleter there);
    // released before the connection they read.
    struct Porownanie;
    std::shared_ptr<Porownanie> dPorownanie;
};
