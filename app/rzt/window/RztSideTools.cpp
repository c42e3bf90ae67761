/*
 * Keeps one shared set of tools, which vSetRztSideTools replaces whole.
 */
#include "app/rzt/window/RztSideTools.h"

#include "app/output/PrtLayout.h"

RztSideTools &rztSideTools()
{
    static RztSideTools tools;
    return tools;
}

void vSetRztSideTools(RztSideTools tools) { rztSideTools() = std::move(tools); }
