// The engine object's public steps (header look-ups, the partly wet step
// the calculation runs, and the wet cross-flow step it no longer runs, kept
// for library callers) and the driver's calls into the engine object.
#include "coil/engine/Driver.h"

namespace OndrixCoil {

void Calcoli::DCollMnDb(const std::string &Mn)
{
    Scope scope(*this);
    drv::DCollMnDb(*this, Mn);
}

void Calcoli::DCollMnDb_2(const std::string &Material, int16_t Diametro1, int16_t Diametro2)
{
    Scope scope(*this);
    drv::DCollMnDb_2(*this, Material, Diametro1, Diametro2);
}

bool Calcoli::DCollExtdb(const std::string &Geometria, float Nalim, float nr,
                         const std::string &MatColl)
{
    Scope scope(*this);
    return drv::DCollExtdb(*this, Geometria, Nalim, nr, MatColl);
}

void Calcoli::gosub90000(float &f_hum, float &entmediasup_hum, float &xmediasup_hum,
                         float &tmediasup_hum, float &h_air_conf, float &z_90000,
                         float &t_air_conf)
{
    Scope scope(*this);
    // Called by itself, the step reads the fin as it is now, as a run does
    // when it starts.
    drv::readFinCodes(*this);
    drv::gosub90000(*this, f_hum, entmediasup_hum, xmediasup_hum, tmediasup_hum, h_air_conf,
                    z_90000, t_air_conf);
}

void Calcoli::gosub90001()
{
    Scope scope(*this);
    drv::gosub90001(*this);
}

namespace drv {

int32_t geometryLimits(Calcoli &c)
{
    return c.ControlloLimiti();
}

void writeOutput(Calcoli &c)
{
    switch (c.typeoutput()) {
    case 1:
        c.CalcComuni()->OutputVideo();
        break;
    case 2:
        vWriteTextDump(c);
        break;
    default:
        break;
    }
}

} // namespace drv
} // namespace OndrixCoil
