#include "pagefactories.h"

void attachTestReport(TForm1 &)
{
}
