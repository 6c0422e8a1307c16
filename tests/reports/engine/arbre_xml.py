#!/usr/bin/env python3
"""Prints the elements under the root of an XML file, one per line, indented by level:
the element's name, its attributes in order, then its text between brackets when it has one.
An independent reader of what the property trees write."""
import sys
import xml.etree.ElementTree as ET


def afficher(element, niveau):
    for fils in element:
        ligne = "  " * niveau + fils.tag
        for nom, valeur in fils.attrib.items():
            ligne += " %s=%s" % (nom, valeur)
        if fils.text:
            ligne += " [%s]" % fils.text
        print(ligne)
        afficher(fils, niveau + 1)


afficher(ET.parse(sys.argv[1]).getroot(), 0)
