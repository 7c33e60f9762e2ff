// The pages made from their data: one for each of the six numbers and none
// for another, and the data a page is made from kept alive by its caller.

#include "pages/Pagine.h"
#include "pages/PaginaScheda.h"
#include "pages/page1/Form1.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <type_traits>

using namespace scheda;

TEST(Pagine, EachOfTheSixNumbersMakesItsPageAndNoOtherNumberMakesOne)
{
    QWidget finestra;
    for (int n = 1; n <= 6; ++n) {
        std::unique_ptr<PaginaScheda> pagina(creaPagina(n, &finestra));
        EXPECT_EQ(pagina->numero(), n);
        EXPECT_EQ(pagina->objectName(), QStringLiteral("Form%1").arg(n));
        EXPECT_FALSE(pagina->campi().isEmpty()) << n;
        EXPECT_EQ(qobject_cast<Form1 *>(pagina.get()) != nullptr, n == 1) << n;
    }
    for (const int n : {0, 7, -1, 10})
        EXPECT_THROW(delete creaPagina(n, &finestra), std::out_of_range) << n;
}

// The page keeps the recompute rows of its data: a temporary would be gone
// before the first commit, so a page cannot be made from one.
TEST(Pagine, APageCannotBeMadeFromTemporaryData)
{
    EXPECT_TRUE((std::is_constructible_v<PaginaScheda, const DatiPagina &, QWidget *>) );
    EXPECT_FALSE((std::is_constructible_v<PaginaScheda, DatiPagina &&, QWidget *>) );
    EXPECT_FALSE((std::is_constructible_v<PaginaScheda, DatiPagina &&>) );
    EXPECT_FALSE((std::is_constructible_v<Form1, DatiPagina &&, QWidget *>) );
    EXPECT_FALSE((std::is_constructible_v<Form1, DatiPagina &&>) );
}
