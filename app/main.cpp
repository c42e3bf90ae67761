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
#include "app/selection/water/CoilH2O.h"
#include "app/unitcooler/FrmSelAeroe.h"
#include "OndrixCoil.h"
#include "platform/ui/ErrorNet.h"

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
    // An error that leaves a window's handler is shown and the program goes on.
    ui::Application app(argc, argv, "Varnel");
    std::setlocale(LC_NUMERIC, "C");
    // The coil engine's message boxes show as windows of the program.
    OndrixCoil::setDefaultMessageSink(OndrixCoil::CreateWindowMessageSink());
    vInstallCatalogHooks();
    vInstallEngineDbCheck();
    startupHooks().wireMainTools = vWireMainTools;
    try {
        return Main();
    } catch (...) {
        // An error that escapes a step of the start, before the main window
        // takes events: shown, and the program ends.
        ui::Application::vShowEscaped(std::current_exception());
        return 1;
    }
}
