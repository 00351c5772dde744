/*
 * Lets code act on the objects of a BIM model by their concrete kind. The four container kinds get
 * paired enter and leave calls, while the twelve geometry kinds get a single visit. The result of
 * the enter call is the only value a visitor returns to the walk.
 */
#ifndef _ModelData_BIMVisitor_HeaderFile
#define _ModelData_BIMVisitor_HeaderFile

#include <movri/core/Base_Macro.hxx>

namespace movri {

class ModelData_BIMSite;
class ModelData_BIMBuilding;
class ModelData_BIMStorey;
class ModelData_BIMSpace;
class ModelData_BIMWall;
class ModelData_BIMSlab;
class ModelData_BIMRoof;
class ModelData_BIMBeam;
class ModelData_BIMColumn;
class ModelData_BIMDoor;
class ModelData_BIMWindow;
class ModelData_BIMStair;
class ModelData_BIMRailing;
class ModelData_BIMPlate;
class ModelData_BIMMember;
class ModelData_BIMCustomGeometryElement;

//! Walks a BIM model (`ModelData_BIMModel::Accept`): each container is entered
//! (return false to skip what it holds) and, when entered, left after its
//! contents; each geometry element is visited. Everything defaults to doing
//! nothing and entering.
class MOVRICORE_EXPORT ModelData_BIMVisitor
{
public:
    // Virtual so that deleting a derived visitor through a base pointer also runs the derived
    // destructor.
    virtual ~ModelData_BIMVisitor();

    // For a site holding a building with one wall, the calls are enter site, enter building, visit
    // wall, leave building, leave site. If entering the building returns false, the wall visit and
    // the building's leave are skipped.
    virtual bool VisitEnter (const ModelData_BIMSite&     theObject);
    virtual bool VisitEnter (const ModelData_BIMBuilding& theObject);
    virtual bool VisitEnter (const ModelData_BIMStorey&   theObject);
    virtual bool VisitEnter (const ModelData_BIMSpace&    theObject);

    // Not called after a refused enter, so state pushed by a VisitEnter that returns false must be
    // popped there.
    virtual void VisitLeave (const ModelData_BIMSite&     theObject);
    virtual void VisitLeave (const ModelData_BIMBuilding& theObject);
    virtual void VisitLeave (const ModelData_BIMStorey&   theObject);
    virtual void VisitLeave (const ModelData_BIMSpace&    theObject);

    // Overriding one overload hides the others for calls made through the derived type, unless it
    // adds a using-declaration.
    virtual void Visit (const ModelData_BIMWall&                  theObject);
    virtual void Visit (const ModelData_BIMSlab&                  theObject);
    virtual void Visit (const ModelData_BIMRoof&                  theObject);
    virtual void Visit (const ModelData_BIMBeam&                  theObject);
    virtual void Visit (const ModelData_BIMColumn&                theObject);
    virtual void Visit (const ModelData_BIMDoor&                  theObject);
    virtual void Visit (const ModelData_BIMWindow&                theObject);
    virtual void Visit (const ModelData_BIMStair&                 theObject);
    virtual void Visit (const ModelData_BIMRailing&               theObject);
    virtual void Visit (const ModelData_BIMPlate&                 theObject);
    virtual void Visit (const ModelData_BIMMember&                theObject);
    virtual void Visit (const ModelData_BIMCustomGeometryElement& theObject);
};

}

#endif
