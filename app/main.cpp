// Varnel32: the program's entry point.
#include "app/brine/FrmSelBrine.h"
#include "app/catalog/CatalogHooks.h"
#include "app/coldroom/ColdRoomRoad.h"
#include "app/condenser/FrmSelConde.h"
#include "app/core/FrmMain.h"
#include "app/core/Startup.h"
#include "app/drycooler/FrmSelDryCo.h"
#include "app/output/FrmCart.h"
#include "app/rzt/side/RztSide.h"
#include "app/rzt/window/FrmRztConfg.h"
#include "app/unitcooler/FrmSelAeroe.h"
#include "OndrixCoil.h"

#include <QApplication>
#include <clocale>

namespace {

// Each tool wires its button of the main window here, e.g.
//   vSetMainTool(1, [] { FrmSelAeroe f; f.showModal(); });
// A button without a tool stays disabled.
void vWireMainTools()
{
    coldroom::vWireColdRoom();
    vWireRztConfg();
    vWireRztSide();
    vSetMainTool(3, [] {
        FrmSelBrine f;
        f.showModal();
    });
    vSetMainTool(4, [] {
        FrmSelDryCo f;
        f.showModal();
    });
    vSetCartTool([] {
        FrmCart f(pFrmMain());
        f.showModal();
    });
    vWireUnitCooler();
    vWireCondenser();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    // The coil engine's message boxes show as windows of the program.
    OndrixCoil::setDefaultMessageSink(OndrixCoil::CreateWindowMessageSink());
    vInstallCatalogHooks();
    startupHooks().wireMainTools = vWireMainTools;
    return Main();
}
