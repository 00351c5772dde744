#include <movri/core/ModelData_BRepReader.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_Assembly.hxx>
#include <movri/core/ModelData_BRepRepresentation.hxx>
#include <movri/core/ModelData_Instance.hxx>
#include <movri/core/ModelData_Model.hxx>
#include <movri/core/ModelData_Part.hxx>
#include <movri/core/ModelData_ShapeFactory.hxx>
#include <movri/core/ModelData_Transformation.hxx>

#include <BRep_Builder.hxx>
#include <BRepTools.hxx>
#include <NCollection_DataMap.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shape.hxx>
#include <TopTools_OrientedShapeMapHasher.hxx>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace movri {

namespace {

class ShapeConverter
{
public:
    ModelData_SceneGraphElement Element (const TopoDS_Shape& theShape)
    {
        const TopoDS_Shape aKey = theShape.Located (TopLoc_Location());
        if (theShape.ShapeType() == TopAbs_COMPOUND) {
            if (const int* anIndex = myAssemblyIndex.Seek (aKey)) {
                return myAssemblies[*anIndex];
            }
            ModelData_Assembly anAssembly (Base_UTF16String ("Assembly " + std::to_string (myAssemblies.size() + 1)));
            myAssemblyIndex.Bind (aKey, static_cast<int> (myAssemblies.size()));
            myAssemblies.push_back (anAssembly);
            Fill (anAssembly, aKey);
            return anAssembly;
        }
        if (const int* anIndex = myPartIndex.Seek (aKey)) {
            return myParts[*anIndex];
        }
        ModelData_Part aPart (ModelData_BRepRepresentation (ModelData_ShapeFactory::Create (aKey)),
                              Base_UTF16String ("Part " + std::to_string (myParts.size() + 1)));
        myPartIndex.Bind (aKey, static_cast<int> (myParts.size()));
        myParts.push_back (aPart);
        return aPart;
    }

    //! Adds one instance per child; each child's own location becomes the instance's transformation.
    void Fill (ModelData_Assembly& theAssembly, const TopoDS_Shape& theCompound)
    {
        for (TopoDS_Iterator anIt (theCompound, true, true); anIt.More(); anIt.Next()) {
            const TopoDS_Shape& aChild = anIt.Value();
            if (aChild.IsNull()) {
                continue;
            }
            ModelData_Instance anInstance = theAssembly.AddInstance (Element (aChild));
            if (!aChild.Location().IsIdentity()) {
                anInstance.SetTransformation (ModelData_Transformation (aChild.Location().Transformation()));
            }
        }
    }

private:
    NCollection_DataMap<TopoDS_Shape, int, TopTools_OrientedShapeMapHasher> myPartIndex;
    NCollection_DataMap<TopoDS_Shape, int, TopTools_OrientedShapeMapHasher> myAssemblyIndex;
    std::vector<ModelData_Part>                                             myParts;
    std::vector<ModelData_Assembly>                                         myAssemblies;
};

std::string fileStem (const std::string& thePath)
{
    const std::size_t aSlash = thePath.find_last_of ('/');
    std::string aName = aSlash == std::string::npos ? thePath : thePath.substr (aSlash + 1);
    const std::size_t aDot = aName.find_last_of ('.');
    if (aDot != std::string::npos && aDot > 0) {
        aName.erase (aDot);
    }
    return aName;
}

}

ModelData_Model ModelData_BRepReader::Convert (const TopoDS_Shape& theShape, const Base_UTF16String& theName)
{
    ModelData_Model aModel (theName);
    if (theShape.IsNull()) {
        return aModel;
    }
    ShapeConverter aConverter;
    if (theShape.ShapeType() == TopAbs_COMPOUND) {
        // The root keeps the compound's own location on its children, so it needs no instance.
        ModelData_Assembly aRoot (theName);
        aConverter.Fill (aRoot, theShape);
        aModel.AddRoot (aRoot);
    } else {
        ModelData_Part aPart (ModelData_BRepRepresentation (ModelData_ShapeFactory::Create (theShape)), theName);
        aModel.AddRoot (aPart);
    }
    return aModel;
}

ModelData_Model ModelData_BRepReader::Read (const Base_UTF16String& thePath)
{
    const std::string aPath = thePath.ToUTF8();
    const std::string aPrefix = "ModelData_BRepReader: cannot read \"" + aPath + "\"";
    std::error_code aStatusError;
    if (!std::filesystem::is_regular_file (std::filesystem::u8path (aPath), aStatusError)) {
        throw Base_Exception (aPrefix + ": no such file");
    }
    std::ifstream aStream (aPath, std::ios::in | std::ios::binary);
    if (!aStream) {
        throw Base_Exception (aPrefix + ": the file cannot be opened");
    }
    TopoDS_Shape aShape;
    try {
        BRep_Builder aBuilder;
        BRepTools::Read (aShape, aStream, aBuilder);
    } catch (const Standard_Failure& theFailure) {
        throw Base_Exception (aPrefix + ": " + theFailure.GetMessageString());
    }
    if (aShape.IsNull()) {
        throw Base_Exception (aPrefix + ": no B-rep shape in the file");
    }
    return Convert (aShape, Base_UTF16String (fileStem (aPath)));
}

}
